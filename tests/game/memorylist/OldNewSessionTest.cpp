#include "MemoryListFixture.h"

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/UILayout.h"
#include "game/memorylist/OldNewTest.h"
#include "game/screens/UIPanel.h"
#include "game/taskassets/Study.h"
#include "scenes/menu/OldNewTestStage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace
{
// A study's word-by-word test in a bare scene: the task of the memory list fixture with the old-new stage of
// the menu over it. English has the studied pools A, B and C and one pool the session leaves unstudied, D,
// so that its two words are the only possible distractors; every pool names its critical word. All words but
// the critical one are shown, and nothing is shuffled, so each list's test is known in advance.
class OldNewSessionTest : public MemoryListTest
{
protected:
    void SetUp() override
    {
        MemoryListTest::SetUp();
        AssetStore::LoadText("recognition.json", R"({"Study": [{"id": "Recognition", "Version": 2,
            "SettingsLocked": true, "TestMode": "old-new", "Confidence": true, "RememberKnow": true,
            "Distractors": 2, "ListCount": 3, "ListOrder": "fixed", "Feedback": "neutral"}]})");
        Settings.PercentageOfCorrectWords = 1.0f;
        LoadPools({{"A", {"a1", "a2", "a3", "ac"}},
                   {"B", {"b1", "b2", "b3", "bc"}},
                   {"C", {"c1", "c2", "c3", "cc"}},
                   {"D", {"d1", "dc"}},
                   {"M", Words("m", 5)}},
                  {{"A", "ac"}, {"B", "bc"}, {"C", "cc"}, {"D", "dc"}});
        RebuildTask();
    }

    void OnBuildingTask() override
    {
        // The first build comes before the study is loaded; only the rebuild gets the stage.
        if (Study::Current() == nullptr || Study::Current()->Id() != "Recognition")
        {
            return;
        }
        Stage = OldNewTestStage::Build(Canvas(), *Manager, *Spawner, *Confirm);
        Stage.Test->OnWordShown.AddListener([this] { WordShownAt = Time::UnscaledTimeSinceStart(); });
    }

    GameObject& ButtonOf(const char* inRow, const std::string& inName)
    {
        return *Stage.Panel->GetGameObject().FindChild(inRow)->FindChild(inName);
    }

    // Presses and lifts a finger on the button, as a participant does, after inWait seconds; the time of the
    // press from the word's first frame.
    double Press(GameObject& inButton, float inWait)
    {
        RunFor(inWait);
        UILayout::Apply(TheScene());
        const glm::vec2 finger = CenterOf(&inButton);
        Input::InjectPointerDown(finger);
        Frame();
        const double pressedAt = Time::UnscaledTimeSinceStart() - WordShownAt;
        Frame(4);
        Input::InjectPointerUp(finger);
        Frame();
        return pressedAt;
    }

    OldNewTestStage::Parts Stage;
    double WordShownAt = 0.0;
};

struct Answer
{
    const char* Kind;
    bool Seen;
    int Confidence;
    // Only after "Seen".
    std::optional<bool> Remember;
};

// Every list's test, in order: its three shown words, its critical word, then the unstudied pool's critical
// word and its other word.
const Answer ANSWERS[] = {
    {"Studied", true, 4, true},
    {"Studied", true, 3, false},
    {"Studied", false, 2, std::nullopt},
    {"Critical", true, 3, false},
    {"UnrelatedCritical", false, 1, std::nullopt},
    {"Unrelated", true, 1, false},
};
} // namespace

TEST_F(OldNewSessionTest, AScriptedSessionOfThreeListsRecordsEveryAnswerAndItsTimesThenEnds)
{
    int completed = 0;
    Manager->OnSessionCompleted.AddListener([&completed] { ++completed; });
    for (const std::string list : {"a", "b", "c"})
    {
        SCOPED_TRACE(list);
        PlayUntilOptions();
        Frame();
        ASSERT_TRUE(Stage.Test->IsRunning());
        const std::vector<std::string> words = {list + "1", list + "2", list + "3", list + "c", "dc", "d1"};
        // Each press comes a quarter of a second or more after the one before.
        std::vector<std::array<std::optional<double>, 3>> truth;
        for (const Answer& answer : ANSWERS)
        {
            std::array<std::optional<double>, 3> times;
            times[0] = Press(ButtonOf("SeenOrNot", answer.Seen ? "Seen" : "Not seen"), 0.5f);
            times[1] = Press(ButtonOf("Confidence", std::to_string(answer.Confidence)), 0.25f);
            if (answer.Remember)
            {
                times[2] = Press(ButtonOf("RememberKnow", *answer.Remember ? "Remember" : "Know"), 0.3f);
            }
            truth.push_back(times);
        }
        EXPECT_FALSE(Stage.Test->IsRunning());
        RunFor(Settings.ScoreDelay + 0.1f);

        const std::vector<MemoryListPacket> records = Records();
        ASSERT_FALSE(records.empty());
        const MemoryListPacket& record = records.back();
        EXPECT_EQ(record.TestMode, "old-new");
        EXPECT_EQ(record.ListIndex, static_cast<int>(records.size()));
        EXPECT_EQ(record.ListCount, 3);
        EXPECT_EQ(record.WordPool, words);
        EXPECT_EQ(record.SelectedWords, (std::vector<std::string>{list + "1", list + "2", list + "c", "d1"}));
        EXPECT_EQ(record.FalseMemoryWords, (std::vector<std::string>{list + "c", "d1"}));
        EXPECT_TRUE(record.CriticalWordPicked);
        ASSERT_TRUE(record.Items.has_value());
        ASSERT_EQ(record.Items->size(), std::size(ANSWERS));
        for (std::size_t i = 0; i < std::size(ANSWERS); ++i)
        {
            SCOPED_TRACE(words[i]);
            const MemoryListItem& item = (*record.Items)[i];
            const Answer& answer = ANSWERS[i];
            EXPECT_EQ(item.Word, words[i]);
            EXPECT_EQ(item.Kind, answer.Kind);
            EXPECT_EQ(item.Seen, answer.Seen);
            EXPECT_EQ(item.Confidence, answer.Confidence);
            EXPECT_EQ(item.RememberKnow,
                      answer.Remember ? std::optional<std::string>(*answer.Remember ? "Remember" : "Know")
                                      : std::nullopt);
            const std::optional<float> recorded[] = {item.Time, item.ConfidenceTime, item.RememberKnowTime};
            for (int t = 0; t < 3; ++t)
            {
                ASSERT_EQ(recorded[t].has_value(), truth[i][t].has_value()) << t;
                if (truth[i][t])
                {
                    EXPECT_NEAR(*recorded[t], *truth[i][t], 0.001) << t;
                }
            }
        }
        EXPECT_EQ(completed, 0);
    }
    // The request after the last list ends the session instead of starting a fourth.
    int started = 0;
    Manager->OnRoundStarted.AddListener([&started] { ++started; });
    Manager->StartMemoryList();
    Frame();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(Records().size(), 3u);
}

TEST_F(OldNewSessionTest, APressOfAQuestionNotAskedIsIgnored)
{
    PlayUntilOptions();
    Frame();
    // Confidence and remember/know before the word is answered do nothing.
    Stage.Test->AnswerConfidence(2);
    Stage.Test->AnswerRememberKnow(true);
    EXPECT_EQ(Stage.Test->Question(), OldNewTest::eQuestion::SeenOrNot);
    Press(ButtonOf("SeenOrNot", "Not seen"), 0.2f);
    EXPECT_EQ(Stage.Test->Question(), OldNewTest::eQuestion::Confidence);
    // "Not seen" asks no remember/know: the next word follows its rating.
    Stage.Test->AnswerRememberKnow(false);
    Stage.Test->AnswerConfidence(5);
    EXPECT_EQ(Stage.Test->WordIndex(), 0u);
    Press(ButtonOf("Confidence", "2"), 0.2f);
    EXPECT_EQ(Stage.Test->WordIndex(), 1u);
    EXPECT_EQ(Stage.Test->Question(), OldNewTest::eQuestion::SeenOrNot);
}

TEST_F(OldNewSessionTest, LeavingMidSessionStartsTheNextVisitAtTheFirstList)
{
    PlayUntilOptions();
    EXPECT_EQ(Manager->ListIndex(), 1);
    Manager->ResetRound();
    PlayUntilOptions();
    EXPECT_EQ(NameOf(Manager->CurrentWordPool()), "A");
    EXPECT_EQ(Manager->ListIndex(), 1);
}
