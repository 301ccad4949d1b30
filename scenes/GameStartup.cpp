#include "GameStartup.h"

#include "menu/MenuScene.h"
#include "splash/SplashScene.h"

#include "engine/anim/AnimatorControllerAsset.h"
#include "engine/core/AssetStore.h"
#include "game/common/PlatformIcon.h"
#include "game/common/UIGradientColor.h"
#include "game/common/UIGradientColorContainer.h"
#include "game/localization/Language.h"
#include "game/localization/LanguagePack.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/localization/TextAndImage.h"
#include "game/matching/CardObjectPool.h"
#include "game/matching/MatchingLevel.h"
#include "game/matching/MatchingLevelContainer.h"
#include "game/screens/NotificationMessage.h"
#include "game/taskassets/DisplaySettings.h"
#include "game/taskassets/WordPool.h"

#include <vector>

namespace
{
void RegisterGameAssetTypes()
{
    AssetStore::RegisterType<AnimatorControllerAsset>();
    AssetStore::RegisterType<UIGradientColor>();
    AssetStore::RegisterType<UIGradientColorContainer>();
    AssetStore::RegisterType<WordPool>();
    AssetStore::RegisterType<DisplaySettings>();
    AssetStore::RegisterType<SimpleLocalizedText>();
    AssetStore::RegisterType<Language>();
    AssetStore::RegisterType<LanguagePack>();
    AssetStore::RegisterType<TextAndImage>();
    AssetStore::RegisterType<NotificationMessage>();
    AssetStore::RegisterType<PlatformIcon>();
    AssetStore::RegisterType<CardObjectPool>();
    AssetStore::RegisterType<MatchingLevel>();
    AssetStore::RegisterType<MatchingLevelContainer>();
}

struct StartupState
{
    std::vector<GameStartup::Registration> Steps{&RegisterGameAssetTypes, &MenuScene::Register,
                                                 &SplashScene::Register};
    std::size_t StepsRun = 0;
    std::string FirstScene = SplashScene::NAME;
    std::string AssetFolder;
};

StartupState& State()
{
    static StartupState state;
    return state;
}
} // namespace

void GameStartup::AddRegistration(Registration inStep)
{
    State().Steps.push_back(std::move(inStep));
}

void GameStartup::SetFirstScene(const std::string& inName)
{
    State().FirstScene = inName;
}

const std::string& GameStartup::FirstScene()
{
    return State().FirstScene;
}

void GameStartup::Start(const std::string& inAssetFolder)
{
    StartupState& state = State();
    // A step may add further steps; those run in this pass too.
    while (state.StepsRun < state.Steps.size())
    {
        const Registration step = state.Steps[state.StepsRun++];
        step();
    }
    AssetStore::Clear();
    AssetStore::LoadFolder(inAssetFolder);
    state.AssetFolder = inAssetFolder;
}

const std::string& GameStartup::AssetFolder()
{
    return State().AssetFolder;
}
