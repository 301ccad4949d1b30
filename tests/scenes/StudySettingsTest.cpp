/*
 * Starts the game with different study files and checks what a study decides: whether settings can
 * be edited, whether saved changes apply, what the score panel reveals and which error ends a
 * start. GameStartup has to know the study file before the menu comes up, so StartWith() writes
 * the file, names it and only then runs the fixture's SetUp(). The file name is set through a
 * static call and not kept in the fixture, so the tests clear it again when they end.
 */
#include "MenuFixture.h"

#include "engine/core/AssetStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"
#include "game/common/Constants.h"
#include "game/memorylist/Option.h"
#include "game/memorylist/OptionSpawner.h"
#include "game/memorylist/ResponseChecker.h"
#include "game/screens/UIPanel.h"
#include "game/settings/SavedDisplaySettings.h"
#include "game/taskassets/DisplaySettings.h"
#include "game/taskassets/Study.h"
#include "scenes/GameStartup.h"
#include "scenes/menu/MenuNavigation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
const std::string MEMORY_LIST = "Menu/Panels/Settings/Content/Scroll/Viewport/Content/MemoryList/";
const std::string RESEARCH_TEAM = "Menu/Panels/Settings/Content/Scroll/Viewport/Content/ResearchTeam";

// The same name gives the same path throughout a process, which lets TearDown() delete the file
// that StartWith() wrote. In process 4242 the name "study" gives solvenne-study-4242.json, so
// parallel runs do not collide.
std::string StudyFilePath(const std::string& inName)
{
    return (std::filesystem::temp_directory_path() /
            ("solvenne-" + inName + "-" + std::to_string(::getpid()) + ".json"))
        .string();
}

std::string WriteStudyFile(const std::string& inName, const std::string& inText)
{
    const std::string path = StudyFilePath(inName);
    // The stream is a temporary that is destroyed at the end of this statement, so the text is
    // flushed and the file closed before the path is returned.
    std::ofstream(path) << inText;
    return path;
}

// The menu of a start that names a study file; the shipped study applies when the file is empty.
class StudySettingsTest : public MenuTest
{
protected:
    // Each test starts the menu itself, after naming its study file.
    void SetUp() override {}

    void TearDown() override
    {
        // The menu goes first, while its study file still exists. Removing the file is no error
        // when a test never wrote one, as with the shipped study.
        MenuTest::TearDown();
        GameStartup::SetStudyFile("");
        std::filesystem::remove(StudyFilePath("study"));
    }

    void StartWith(const std::string& inStudyText)
    {
        // The name is the same on each call, so a second start within a test overwrites the study
        // of the first.
        GameStartup::SetStudyFile(WriteStudyFile("study", inStudyText));
        MenuTest::SetUp();
    }

    // Null when the object or its InputField is missing, so the tests assert the result before
    // using it.
    InputField* Field(const std::string& inName)
    {
        GameObject* object = Object(MEMORY_LIST + inName);
        return object != nullptr ? object->GetComponent<InputField>() : nullptr;
    }
};

TEST_F(StudySettingsTest, TheShippedStudyLeavesTheResearchSettingsOpen)
{
    MenuTest::SetUp();
    ASSERT_NE(Study::Current(), nullptr);
    EXPECT_EQ(Study::Current()->Id(), "Solvenne");
    EXPECT_FALSE(Study::Current()->SettingsLocked);
    for (const char* name : {"WordLimit", "WordDisplayRate", "AnswerDuration"})
    {
        ASSERT_NE(Field(name), nullptr) << name;
        EXPECT_TRUE(Field(name)->Interactable()) << name;
    }
    EXPECT_NE(Object(RESEARCH_TEAM), nullptr);
}

TEST_F(StudySettingsTest, ALockedStudyShowsTheValuesReadOnlyAndHidesTheCheatsSwitch)
{
    StartWith(R"({"Study": [{"id": "Recognition-2027", "Version": 2, "SettingsLocked": true}]})");
    ASSERT_NE(Study::Current(), nullptr);
    EXPECT_EQ(Study::Current()->Id(), "Recognition-2027");
    EXPECT_EQ(Study::Current()->Version, 2);

    DisplaySettings& settings = AssetStore::Get<DisplaySettings>("DisplaySettings");
    // Copied before the tap, to show afterwards that the read-only field left the setting alone.
    const float rate = settings.WordDisplayRate;
    InputField* field = Field("WordDisplayRate");
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(field->Interactable());
    EXPECT_EQ(field->Text(), "1");
    TapOn(MEMORY_LIST + "WordDisplayRate");
    RunFor(0.2f);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(settings.WordDisplayRate, rate);
    EXPECT_EQ(TheScene().Find(RESEARCH_TEAM), nullptr);
}

TEST_F(StudySettingsTest, AnOpenStudysChangesHoldAtTheNextStartAndALockedStudyIgnoresThem)
{
    // A file left by an earlier run would change the starting point. It is removed again at the
    // end, so that the saved 2.5 does not reach other tests.
    std::filesystem::remove(SavedDisplaySettings::FilePath());
    const char* open = R"({"Study": [{"id": "Open-2027", "Version": 1, "SettingsLocked": false}]})";
    StartWith(open);
    InputField* field = Field("WordDisplayRate");
    ASSERT_NE(field, nullptr);
    // The end of an edit, as Enter gives it.
    field->SetText("2.5");
    field->OnEndEdit.Invoke(field->Text());
    RunFor(0.2f);
    // 2.5 has an exact binary form, so the parsed text can be compared for equality without a
    // tolerance.
    ASSERT_EQ(AssetStore::Get<DisplaySettings>("DisplaySettings").WordDisplayRate, 2.5f);

    // The next start reads the assets anew, then what the participant chose.
    MenuTest::TearDown();
    StartWith(open);
    SavedDisplaySettings::Apply(AssetStore::Get<DisplaySettings>("DisplaySettings"));
    EXPECT_EQ(AssetStore::Get<DisplaySettings>("DisplaySettings").WordDisplayRate, 2.5f);

    // The base TearDown() ends the menu but leaves the saved settings on disk. The 1.0 expected
    // below therefore shows that a locked study ignores the saved 2.5, not that nothing had been
    // saved.
    MenuTest::TearDown();
    StartWith(R"({"Study": [{"id": "Locked-2027", "Version": 1, "SettingsLocked": true}]})");
    SavedDisplaySettings::Apply(AssetStore::Get<DisplaySettings>("DisplaySettings"));
    EXPECT_EQ(AssetStore::Get<DisplaySettings>("DisplaySettings").WordDisplayRate, 1.0f);
    std::filesystem::remove(SavedDisplaySettings::FilePath());
}

TEST_F(StudySettingsTest, ANeutralStudyNamesNoFalseWordAfterAList)
{
    StartWith(R"({"Study": [{"id": "Neutral-2027", "Version": 1, "SettingsLocked": true, "Feedback": "neutral"}]})");
    TheScene().Find("Menu")->GetComponent<MenuNavigation>()->PlayTask(Constants::TASK_MEMORYLIST);
    RunFor(1.0f);
    // Closes the open messages through their "Got It" buttons before the round is waited out.
    // Inactive messages, and those without such a button, give null here and are skipped.
    for (GameObject* message : Object("Notifications/Container")->Children())
    {
        if (GameObject* gotIt = message->ActiveSelf() ? message->FindChild("Got It") : nullptr)
        {
            gotIt->GetComponent<Button>()->OnClick.Invoke();
        }
    }
    // The wait has to last until the answer options exist. The assertion on them stops the test if
    // the round has not come that far, as the clicks below would otherwise pick nothing.
    RunFor(22.0f);
    auto* spawner = Object("Menu/Panels/MemoryList/Task")->GetComponent<OptionSpawner>();
    ASSERT_FALSE(spawner->ResponseOptions().empty());
    // Every word picked: the never-shown ones, the critical word among them, are false words.
    for (Option* option : spawner->ResponseOptions())
    {
        option->GetGameObject().GetComponent<Button>()->OnClick.Invoke();
    }
    Object("Menu/Panels/MemoryList/Answer Stage/Done")->GetComponent<Button>()->OnClick.Invoke();
    RunFor(0.5f);
    // The marks of the options, which name the false words, are not shown either.
    EXPECT_FALSE(Object("Menu/Panels/MemoryList/Answer Stage")->GetComponent<UIPanel>()->Opened());
    RunFor(2.0f + 3.0f);
    EXPECT_TRUE(IsOpen("Score"));
    // Makes the empty label below meaningful: there were false words to name, and the neutral
    // study withheld them.
    EXPECT_FALSE(ResponseChecker::FalseWords().empty()) << "the answer had false words";
    EXPECT_EQ(Object("Menu/Panels/Score/Card/False Words/Band/Words")->GetComponent<TextLabel>()->Text(), "");
    EXPECT_EQ(Object("Menu/Panels/Score/Card/Stat2/Caption")->GetComponent<TextLabel>()->Text(), "Answer time");
    EXPECT_EQ(Object("Menu/Panels/Score/Title")->GetComponent<TextLabel>()->Text(), "Round complete");
}

// Needs no menu fixture, because each of these starts is expected to throw before a menu could be
// used.
TEST(StudyStartupTest, AStudyFileThatCannotBeUsedStopsTheStartNamingTheFileAndField)
{
    struct Case
    {
        const char* Name;
        const char* Text; // none: the file does not exist
        const char* Expected;
    };
    // The last case clashes with the study that ships with the game, whose id is also "Solvenne";
    // the other files fail by themselves.
    for (const Case& c : {
             Case{"absent", nullptr, "cannot be read"},
             Case{"unknown-field",
                  R"({"Study": [{"id": "S", "Version": 1, "SettingsLocked": true, "Lists": 3}]})",
                  "field 'Lists': unknown field"},
             Case{"no-study", R"({"Study": []})", "exactly one study"},
             Case{"two-studies",
                  R"({"Study": [{"id": "S", "Version": 1, "SettingsLocked": true},
                                {"id": "T", "Version": 1, "SettingsLocked": true}]})",
                  "exactly one study"},
             Case{"same-id-as-shipped",
                  R"({"Study": [{"id": "Solvenne", "Version": 2, "SettingsLocked": true}]})", "duplicate id"},
         })
    {
        // Without a text only the path is formed and no file is written, which makes the "absent"
        // case.
        const std::string path = c.Text != nullptr ? WriteStudyFile(c.Name, c.Text) : StudyFilePath(c.Name);
        GameStartup::SetStudyFile(path);
        // Stays as it is if the start succeeds. It holds neither the path nor an expected part, so
        // both searches below then fail and print it.
        std::string message = "no error";
        try
        {
            GameStartup::Start(SOLVENNE_ASSET_DIR);
        }
        catch (const AssetError& error)
        {
            message = error.what();
        }
        EXPECT_NE(message.find(path), std::string::npos) << c.Name << ": " << message;
        EXPECT_NE(message.find(c.Expected), std::string::npos) << c.Name << ": " << message;
        // Also runs for the case that wrote no file, since removing a file that does not exist is
        // not an error.
        std::filesystem::remove(path);
    }
    GameStartup::SetStudyFile("");
}
} // namespace
