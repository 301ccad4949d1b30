// A task that exists only in the tests joins Home, the menu's panels and the upload by one registration.
#include "MenuFixture.h"
#include "tests/game/research/recognition/RecognitionRecord.h"

#include "engine/core/GameObject.h"
#include "game/research/RecordTypes.h"
#include "game/screens/GameModeSelectorButton.h"
#include "scenes/menu/MenuContext.h"
#include "scenes/menu/MenuNavigation.h"
#include "scenes/menu/MenuPanelFrame.h"
#include "scenes/menu/TaskModules.h"

#include <algorithm>
#include <string>

namespace
{
const std::string HOME = "Menu/Panels/Home/Content/";

TaskModule RecognitionTask()
{
    TaskModule task;
    task.Name = "Recognition";
    task.Emoji = "🔎";
    task.TextId = "Home_Play";
    task.Left = Color::FromBytes(40, 140, 120);
    task.Right = Color::FromBytes(90, 200, 160);
    task.BuildPanel = [](MenuContext& ioContext) {
        return MenuPanelFrame::Create(ioContext, "Recognition", "Home_Play", MenuPanelFrame::eArea::Task)
            .Panel;
    };
    task.Play = [](MenuNavigation& ioNavigation)
    {
        for (const Handle<UIPanel>& panel : ioNavigation.MainPanels())
        {
            if (panel && panel->GetGameObject().Name() == "Recognition")
            {
                ioNavigation.ShowOnly(panel.Get());
            }
        }
        ioNavigation.ShowBottomBar(false);
    };
    task.Record = RecognitionRecord::Type();
    return task;
}

class TaskModuleHomeTest : public MenuTest
{
protected:
    void SetUp() override
    {
        TaskModules::Register(RecognitionTask());
        MenuTest::SetUp();
    }

    MenuNavigation& Navigation() { return *Object("Menu")->GetComponent<MenuNavigation>(); }

    GameModeSelectorButton& Mode(const std::string& inName)
    {
        return *Object(HOME + inName)->GetComponent<GameModeSelectorButton>();
    }
};

TEST_F(TaskModuleHomeTest, TheRegisteredTaskHasItsButtonOnHomeAfterTheTwoTasks)
{
    ASSERT_NE(Object(HOME + "Recognition"), nullptr);
    EXPECT_NE(Object(HOME + "MemoryList"), nullptr);
    EXPECT_NE(Object(HOME + "CardMatching"), nullptr);
    EXPECT_EQ(TaskModules::All().back().Name, "Recognition");
    const auto& types = RecordTypes::All();
    EXPECT_TRUE(std::any_of(types.begin(), types.end(),
                            [](const RecordType& inType)
                            { return inType.Table == RecognitionRecord::TABLE; }));
}

TEST_F(TaskModuleHomeTest, ItsButtonJoinsTheFocusGroupAndStartsItsPanel)
{
    Mode("MemoryList").Focus();
    Mode("Recognition").Focus();
    EXPECT_FALSE(Mode("MemoryList").Focused());
    Mode("Recognition").OnPlay().Invoke();
    RunFor(1.0f);
    EXPECT_TRUE(IsOpen("Recognition"));
    EXPECT_FALSE(IsOpen("Home"));
    EXPECT_FALSE(Object("Menu/BottomBar")->ActiveSelf());
    Navigation().ReturnHome();
    RunFor(1.0f);
    EXPECT_TRUE(IsOpen("Home"));
    EXPECT_FALSE(Mode("Recognition").Focused());
}
} // namespace
