#pragma once

#include "tests/game/research/recognition/RecognitionRecord.h"

#include "engine/core/Asset.h"
#include "engine/core/AssetFields.h"
#include "engine/core/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIStyle.h"
#include "game/memorylist/UIPanelScore.h"
#include "game/profile/DataManager.h"
#include "game/screens/GameReturnButton.h"
#include "scenes/menu/MenuContext.h"
#include "scenes/menu/MenuNavigation.h"
#include "scenes/menu/MenuPanelFrame.h"
#include "scenes/menu/ScorePanel.h"
#include "scenes/menu/TaskModule.h"
#include "scenes/menu/TaskTopBar.h"

// The recognition task of the tests as the game knows it, in its own file: its Home button, an asset type of
// its own, a panel whose "Finish" saves a record and opens the score panel, and "Continue" starting its next
// round. Registered with one line, TaskModules::Register(RecognitionTask::Module()).
namespace RecognitionTask
{
constexpr const char* NAME = "Recognition";

// Its settings, read from assets/ like the shipped tasks' own asset types.
class Settings : public Asset
{
public:
    static constexpr const char* TYPE_NAME = "RecognitionSettings";
    int WordCount = 0;
    void Load(const AssetFields& inFields) override { WordCount = inFields.Get<int>("WordCount"); }
};

// Rounds started in this process, from Home or by "Continue".
inline int RoundsStarted = 0;

inline UIPanel* BuildPanel(MenuContext& ioContext)
{
    const MenuPanelFrame::Parts frame =
        MenuPanelFrame::Create(ioContext, NAME, "Home_Play", MenuPanelFrame::eArea::Task);
    GameObject& root = frame.Panel->GetGameObject();
    MenuNavigation* navigation = &ioContext.Navigation;
    TaskTopBar::Create(ioContext, root, "Matching_Back", "Matching_Pause")
        .Return->OnClick()
        .AddPersistentListener([navigation] { navigation->ReturnHome(); });
    navigation->OnTaskPlay(NAME).AddListener([] { ++RoundsStarted; });

    Button* finish = UIBuilder::CreateButton(*frame.Content, "Finish", "Finish", UIStyle::PRIMARY,
                                             UIStyle::TEXT_ON_PRIMARY);
    finish->GetGameObject().GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {100.0f, 400.0f},
                                                                 {600.0f, UIStyle::BUTTON_HEIGHT});
    GameObject* panels = &ioContext.PanelContainer;
    finish->OnClick.AddPersistentListener(
        [panels]
        {
            DataManager::AddToJSON(RecognitionRecord{"0123456789abcdef0123456789abcdef", "P7", "English",
                                                     RoundsStarted, 0.5f},
                                   RecognitionRecord::FILE_NAME);
            GameObject* score = panels->FindChild(ScorePanel::NAME);
            if (auto* panel = score != nullptr ? score->GetComponent<UIPanelScore>() : nullptr)
            {
                panel->SetClosingTask(NAME);
                panel->OnOpenedScore(false);
            }
        });
    return frame.Panel;
}

inline TaskModule Module()
{
    TaskModule task;
    task.Name = NAME;
    task.Emoji = "🔎";
    task.TextId = "Home_Play";
    task.Left = Color::FromBytes(40, 140, 120);
    task.Right = Color::FromBytes(90, 200, 160);
    task.AssetTypes = {&AssetStore::RegisterType<Settings>};
    task.BuildPanel = &BuildPanel;
    task.ContinueAfterScore = [](MenuNavigation& ioNavigation) { ioNavigation.StartRound(NAME); };
    task.Record = RecognitionRecord::Type();
    return task;
}
} // namespace RecognitionTask
