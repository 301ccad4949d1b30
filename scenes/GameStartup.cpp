/*
 * Prepares the game to run: registers asset types and scenes, loads the asset folder and an
 * optional study file, then checks and applies the study in force. The setters only record their
 * value in one shared state, so steps and a study file have to be set before the Start that is to
 * use them. Steps run before loading because the store must know the asset types by then.
 */
#include "GameStartup.h"

#include "menu/MenuScene.h"
#include "menu/TaskModules.h"
#include "splash/SplashScene.h"

#include "engine/anim/AnimatorControllerAsset.h"
#include "engine/core/AssetStore.h"
#include "engine/core/TextFile.h"
#include "game/common/PlatformIcon.h"
#include "game/common/UIGradientColor.h"
#include "game/common/UIGradientColorContainer.h"
#include "game/localization/Language.h"
#include "game/localization/LanguagePack.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/localization/TextAndImage.h"
#include "game/memorylist/StudyPoolCheck.h"
#include "game/screens/NotificationMessage.h"
#include "game/taskassets/DisplaySettings.h"
#include "game/taskassets/Study.h"
#include "game/taskassets/WordPool.h"

#include <optional>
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
    AssetStore::RegisterType<Study>();
    AssetStore::RegisterType<SimpleLocalizedText>();
    AssetStore::RegisterType<Language>();
    AssetStore::RegisterType<LanguagePack>();
    AssetStore::RegisterType<TextAndImage>();
    AssetStore::RegisterType<NotificationMessage>();
    AssetStore::RegisterType<PlatformIcon>();
    for (const TaskModule& task : TaskModules::All())
    {
        for (void (*registerType)() : task.AssetTypes)
        {
            registerType();
        }
    }
}

struct StartupState
{
    std::vector<GameStartup::Registration> Steps{&RegisterGameAssetTypes, &MenuScene::Register,
                                                 &SplashScene::Register};
    // Carries over from one Start to the next, so a second Start runs only the steps added since.
    std::size_t StepsRun = 0;
    std::string FirstScene = SplashScene::NAME;
    std::string AssetFolder;
    std::string StudyFile;
};

StartupState& State()
{
    // Built on the first call, so code that runs during static initialisation can already add
    // steps.
    static StartupState state;
    return state;
}

void LoadStudyFile(const std::string& inPath)
{
    const std::optional<std::string> text = TextFile::Read(inPath);
    if (!text)
    {
        throw AssetError(inPath + ": the study file cannot be read");
    }
    // Comparing the counts shows how many studies the file itself brought: with one from the
    // folder the count must go from 1 to 2, so a file with none or two is refused.
    const std::size_t before = AssetStore::All<Study>().size();
    AssetStore::LoadText(inPath, *text);
    if (AssetStore::All<Study>().size() != before + 1)
    {
        throw AssetError(inPath + ": Study: a study file defines exactly one study");
    }
}
// Checked before anything of the study applies, so that a study that cannot run changes nothing.
void ApplyStudy(const Study& inStudy, const std::string& inStudyFile)
{
    if (const LanguagePack* languages = AssetStore::Find<LanguagePack>("Languages"))
    {
        StudyPoolCheck::Check(inStudy, *languages, inStudyFile);
    }
    if (inStudy.WordDuration)
    {
        if (DisplaySettings* settings = AssetStore::Find<DisplaySettings>("DisplaySettings"))
        {
            // Overwrites the rate in the shared settings and raises its event; a study without
            // WordDuration keeps the rate already there.
            settings->SetWordDisplayRate(*inStudy.WordDuration);
        }
    }
}
} // namespace

void GameStartup::SetStudyFile(const std::string& inPath)
{
    State().StudyFile = inPath;
}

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
        // Copied and counted before it runs: the step may add to Steps, which can move the
        // vector's elements, and a step that throws is not run again.
        const Registration step = state.Steps[state.StepsRun++];
        step();
    }
    AssetStore::Clear();
    AssetStore::LoadFolder(inAssetFolder);
    // Tested before the study file loads, because that file may add a second study, which
    // Study::Current then prefers.
    if (AssetStore::All<Study>().size() > 1)
    {
        throw AssetError(inAssetFolder + ": Study: the asset folder defines more than one study");
    }
    if (!state.StudyFile.empty())
    {
        LoadStudyFile(state.StudyFile);
    }
    if (const Study* study = Study::Current())
    {
        ApplyStudy(*study, state.StudyFile.empty() ? inAssetFolder + "/study.json" : state.StudyFile);
    }
    // Set last, so a start that throws leaves the earlier folder name in place.
    state.AssetFolder = inAssetFolder;
}

const std::string& GameStartup::AssetFolder()
{
    return State().AssetFolder;
}
