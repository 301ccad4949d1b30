/*
 * Answers memory lists through the real options and the "Done" button and checks the score, times,
 * reward and record that follow. A press of "Done" locks the picks and writes the record, and the
 * reward comes after the score delay, so many tests wait for it before they read the player's
 * data. Response times are compared with the unscaled clock, taken in the event that announces the
 * options and in the frame of the press. The statistics live in global game data, which a test
 * clears or copies when it needs a known start.
 */
#include "MemoryListFixture.h"

#include "engine/core/HeadlessDriver.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/UILayout.h"
#include "game/common/Constants.h"
#include "game/profile/GameData.h"

#include <algorithm>

namespace
{
class ResponseScoringTest : public MemoryListTest
{
protected:
    // The shown words are the first ones drawn; the never-shown words are the rest of the list.
    std::vector<std::string> Shown() const { return Manager->CurrentWordPool()->CorrectWords(); }
    // In these tests a pick from this list is a false memory; the critical word, where a pool has
    // one, is among them too.
    std::vector<std::string> NeverShown() const { return Manager->CurrentWordPool()->WrongWords(); }

    // Where a finger finds the object now: without drawing, the layout is brought up to date here.
    glm::vec2 FingerOn(GameObject& inObject)
    {
        UILayout::Apply(TheScene());
        return CenterOf(&inObject);
    }

    // Cuts the count to the words there are, so asking for more gives the whole list and 0 gives
    // an empty one.
    static std::vector<std::string> First(const std::vector<std::string>& inWords, std::size_t inCount)
    {
        return {inWords.begin(),
                inWords.begin() + static_cast<std::ptrdiff_t>(std::min(inCount, inWords.size()))};
    }

    // The words in the order of the options (the list order), as the record keeps them.
    std::vector<std::string> InOptionOrder(const std::vector<std::string>& inWords) const
    {
        // The loop runs over the pool and not over the words passed in, so their order has no
        // effect. A word the pool lacks is dropped, and one it names twice is kept twice.
        std::vector<std::string> ordered;
        for (const std::string& word : Manager->CurrentWordPool()->AllWords())
        {
            if (std::find(inWords.begin(), inWords.end(), word) != inWords.end())
            {
                ordered.push_back(word);
            }
        }
        return ordered;
    }
};

// One answer, given by how many shown and never-shown words are picked, and what it should earn.
struct AnswerCase
{
    const char* Name;
    std::size_t Hits;
    std::size_t FalseWords;
    float Accuracy;
    int XP;
    int Diamonds;
};

class ResponseScoringAnswers : public ResponseScoringTest, public ::testing::WithParamInterface<AnswerCase>
{
};

// A list of 10 words of which 8 are shown (the shipped share of 0.8).
TEST_P(ResponseScoringAnswers, TheRecordTheStatisticsAndTheRewardAgreeWithWhatWasOnScreen)
{
    const AnswerCase& c = GetParam();
    PlayUntilOptions();
    ASSERT_EQ(Shown().size(), 8u);
    const std::vector<std::string> hits = First(Shown(), c.Hits);
    const std::vector<std::string> falseWords = First(NeverShown(), c.FalseWords);
    std::vector<std::string> picks = hits;
    // Hits go in before false words, which is not always the options' order. The record is
    // therefore compared after sorting by the list, which shows that it does not follow the order
    // of the taps.
    picks.insert(picks.end(), falseWords.begin(), falseWords.end());
    Pick(picks);
    RunFor(1.25f);
    ConfirmAndWaitForReward();

    const std::vector<MemoryListPacket> records = Records();
    ASSERT_EQ(records.size(), 1u);
    const MemoryListPacket& record = records[0];
    EXPECT_EQ(record.WordPool, Manager->CurrentWordPool()->AllWords());
    EXPECT_EQ(record.WordsShown, Shown());
    EXPECT_EQ(record.SelectedWords, InOptionOrder(picks));
    EXPECT_EQ(record.FalseMemoryWords, InOptionOrder(falseWords));
    // The accuracy is compared exactly, without a tolerance: the cases are eighths, which a float
    // holds without rounding.
    EXPECT_EQ(record.Accuracy, c.Accuracy);
    // The picks' frame and the wait, from the options' first drawn frame.
    EXPECT_NEAR(record.ResponseTime, FRAME + 1.25f, 1e-4);
    EXPECT_FALSE(record.Cheats);
    EXPECT_EQ(GameData::CurrentData.MemoryListAccuracies, std::vector<float>{c.Accuracy});
    EXPECT_EQ(GameData::CurrentData.MemoryListResponseTimes, std::vector<float>{record.ResponseTime});
    // With a single answer so far the average is that answer's own accuracy.
    EXPECT_EQ(record.AverageAccuracy, c.Accuracy);
    EXPECT_EQ(GameData::CurrentData.XP, c.XP);
    EXPECT_EQ(GameData::CurrentData.Money, c.Diamonds);
    EXPECT_EQ(GameData::CurrentData.MoneyToAdd, c.Diamonds);
    EXPECT_EQ(ResponseChecker::FalseWords(), InOptionOrder(falseWords));
}

// Accuracy is (hits - false words) / shown words and does not go below 0: (8 - 2) / 8 = 0.75. XP
// is 2 for each hit. A hit brings 20 diamonds, a false word or a missed word costs 5, and the sum
// is scaled by the accuracy and cut to a whole number: for everything picked, (160 - 10) x 0.75 =
// 112.5 gives 112.
INSTANTIATE_TEST_SUITE_P(Answers, ResponseScoringAnswers,
                         ::testing::Values(AnswerCase{"NonePicked", 0, 0, 0.0f, 0, 0},
                                           AnswerCase{"AllShownPicked", 8, 0, 1.0f, 16, 160},
                                           AnswerCase{"EverythingPicked", 8, 2, 0.75f, 16, 112},
                                           // 6 x 20 - 5 - 2 x 5 = 105 diamonds, scaled by (6 - 1) / 8.
                                           AnswerCase{"SixHitsOneFalseWord", 6, 1, 0.625f, 12, 65},
                                           AnswerCase{"MoreFalseWordsThanHits", 2, 2, 0.0f, 4, 0}),
                         [](const ::testing::TestParamInfo<AnswerCase>& inInfo)
                         { return std::string(inInfo.param.Name); });

// Before, the accuracy was a 32-bit sum of 1/n steps: 0.99999994 for 12 shown words, and 239 diamonds.
TEST_F(ResponseScoringTest, APerfectAnswerIsExactlyOneAndPaysTwentyDiamondsPerShownWord)
{
    // Lengths whose number of shown words is not a power of two, so that 1/n has no exact float
    // and a sum of such steps could miss 1. A list of 15 shows 12 words and pays 240 diamonds.
    for (const int listLength : {15, 24, 29, 34})
    {
        LoadPools({{"A", Words("a", listLength)},
                   {"B", Words("b", 10)},
                   {"C", Words("c", 10)},
                   {"M", Words("m", 5)}});
        // Starts each length from empty statistics, so that no earlier reward has a part in the
        // result.
        GameData::CurrentData = {};
        PlayUntilOptions();
        ASSERT_EQ(NameOf(Manager->CurrentWordPool()), "A");
        const std::size_t shown = Shown().size();
        Pick(Shown());
        ConfirmAndWaitForReward();
        // The comparison is exact because the reward is cut to a whole number: an accuracy a hair
        // below 1 would lose a diamond.
        EXPECT_EQ(Records().back().Accuracy, 1.0f) << shown << " shown";
        EXPECT_EQ(GameData::CurrentData.MoneyToAdd, static_cast<int>(20 * shown)) << shown << " shown";
    }
}

TEST_F(ResponseScoringTest, ResponseTimeIsTheGameTimeFromTheOptionsToThePressAndAPauseStopsIt)
{
    PlayUntilOptions();
    RunFor(2.0f);
    // At time scale 0 the 30 s pass without counting, so 2 s before the pause and 0.5 s after it
    // make 2.5 s.
    Time::SetTimeScale(0.0f);
    RunFor(30.0f);
    Time::SetTimeScale(1.0f);
    RunFor(0.5f);
    ConfirmAndWaitForReward();
    EXPECT_NEAR(Records().at(0).ResponseTime, 2.5f, FRAME);
}

constexpr float SIXTIETH = 1.0f / 60.0f;

// Each step of the participant: frames of one length, for a span of real time.
struct FrameRun
{
    // The step's length in seconds. Several runs in a row let a case mix smooth frames with a long
    // one.
    float FrameSeconds;
    int Frames;
};

struct TimedAnswerCase
{
    const char* Name;
    // Played one after another between the options and the press. An empty list presses as soon as
    // it can.
    std::vector<FrameRun> Waits;
    // How long the finger rests on "Done" before it lifts: no part of the answer.
    int HoldFrames;
};

class ResponseTiming : public ResponseScoringTest, public ::testing::WithParamInterface<TimedAnswerCase>
{
};

// Before, the time was the game-time stopwatch, started a frame before the options were drawn and stopped
// on the release: two frames too long headless, a tap's whole press in a window, and a long frame clipped to
// a third of a second.
TEST_P(ResponseTiming, TheResponseTimeRunsFromTheOptionsFirstDrawnFrameToThePressOfDone)
{
    const TimedAnswerCase& c = GetParam();
    // Apart from the options, where a finger can press it alone.
    DoneButton->GetGameObject().GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {850.0f, 1750.0f},
                                                                     {200.0f, 120.0f});
    double drawnAt = 0.0;
    // The listener writes to a local variable by reference, so it is removed once the options are
    // there. It would otherwise overwrite the start on a later list or write after the test has
    // ended.
    const ListenerToken shown =
        Manager->OnFinishedDisplayingWords.AddListener([&drawnAt] { drawnAt = Time::UnscaledTimeSinceStart(); });
    PlayUntilOptions();
    Manager->OnFinishedDisplayingWords.RemoveListener(shown);
    for (const FrameRun& run : c.Waits)
    {
        for (int i = 0; i < run.Frames; ++i)
        {
            // Steps with the case's own frame length instead of the fixture's, since the measured
            // time must not depend on the frame rate.
            HeadlessDriver::Step(run.FrameSeconds);
        }
    }
    const glm::vec2 done = FingerOn(DoneButton->GetGameObject());
    Input::InjectPointerDown(done);
    Frame();
    // The press is handled in the frame just stepped, so that frame's time is the end of the
    // answer. The frames the finger stays down come after it.
    const double pressedAt = Time::UnscaledTimeSinceStart();
    Frame(c.HoldFrames);
    EXPECT_TRUE(Records().empty()) << "the answer counts when the finger lifts, on the button";
    Input::InjectPointerUp(done);
    Frame();

    const std::vector<MemoryListPacket> records = Records();
    ASSERT_EQ(records.size(), 1u);
    // The tolerance of 1 ms is far below a frame of about 17 ms, so a clock that starts or stops
    // one frame off fails.
    EXPECT_NEAR(records[0].ResponseTime, pressedAt - drawnAt, 0.001);
    EXPECT_EQ(GameData::CurrentData.MemoryListResponseTimes, std::vector<float>{records[0].ResponseTime});
}

// The waits add up to 2 s, then 1 + 0.5 + 0.5 = 2 s with one long frame in the middle, then 45 /
// 30 = 1.5 s, then none. The second case fails if the long frame is cut short.
INSTANTIATE_TEST_SUITE_P(
    Waits, ResponseTiming,
    ::testing::Values(TimedAnswerCase{"TwoSecondsAndATap", {{SIXTIETH, 120}}, 6},
                      TimedAnswerCase{"AHalfSecondStallIsCountedWhole", {{SIXTIETH, 60}, {0.5f, 1}, {SIXTIETH, 30}}, 6},
                      TimedAnswerCase{"ThirtyFramesASecond", {{1.0f / 30.0f, 45}}, 3},
                      TimedAnswerCase{"AtOnce", {}, 1}),
    [](const ::testing::TestParamInfo<TimedAnswerCase>& inInfo) { return std::string(inInfo.param.Name); });

TEST_F(ResponseScoringTest, EveryPickAndUnpickIsRecordedInOrderWithTheTimeOfItsPress)
{
    double drawnAt = 0.0;
    const ListenerToken shown =
        Manager->OnFinishedDisplayingWords.AddListener([&drawnAt] { drawnAt = Time::UnscaledTimeSinceStart(); });
    PlayUntilOptions();
    Manager->OnFinishedDisplayingWords.RemoveListener(shown);
    RunFor(1.0f);
    Option* first = Spawner->ResponseOptions().at(0);
    // Taps an option with a finger held down for a few frames and returns the time of the press,
    // not of the release. The option's place is looked up for each tap, since the layout may have
    // moved in between.
    const auto press = [this](Option* inOption)
    {
        const glm::vec2 finger = FingerOn(inOption->GetGameObject());
        Input::InjectPointerDown(finger);
        Frame();
        const double at = Time::UnscaledTimeSinceStart();
        Frame(5);
        Input::InjectPointerUp(finger);
        Frame();
        return at;
    };
    const double pickedAt = press(first);
    RunFor(0.5f);
    const double unpickedAt = press(first);
    RunFor(0.25f);
    const double pickedAgainAt = press(first);
    ConfirmAndWaitForReward();

    const MemoryListPacket record = Records().at(0);
    ASSERT_TRUE(record.Picks.has_value());
    ASSERT_EQ(record.Picks->size(), 3u);
    const std::string word = first->OptionName();
    // The same option is tapped three times, so picks and unpicks alternate and the last one
    // leaves it picked.
    const std::pair<bool, double> expected[] = {{true, pickedAt}, {false, unpickedAt}, {true, pickedAgainAt}};
    for (std::size_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ((*record.Picks)[i].Word, word);
        EXPECT_EQ((*record.Picks)[i].Picked, expected[i].first);
        // The record counts from the options' appearance while the noted times count from the
        // program's start, so the start is taken off.
        EXPECT_NEAR((*record.Picks)[i].Time, expected[i].second - drawnAt, 0.001);
    }
    EXPECT_EQ(record.SelectedWords, std::vector<std::string>{word});
    EXPECT_NEAR(record.FrameSeconds, FRAME, 1e-6);

    // Each word's item: its answer at "Done" and the time of its last tap, untapped words untimed.
    EXPECT_EQ(record.TestMode, "select");
    EXPECT_EQ(record.ListIndex, 1);
    EXPECT_EQ(record.ListCount, 1);
    ASSERT_TRUE(record.Items.has_value());
    ASSERT_EQ(record.Items->size(), record.WordPool.size());
    for (std::size_t i = 0; i < record.Items->size(); ++i)
    {
        const MemoryListItem& item = (*record.Items)[i];
        SCOPED_TRACE(item.Word);
        EXPECT_EQ(item.Word, record.WordPool[i]);
        // This pool has no critical word in play, so a word is either one that was shown or a
        // related one that was not.
        const bool shown = std::find(record.WordsShown.begin(), record.WordsShown.end(), item.Word) !=
                           record.WordsShown.end();
        EXPECT_EQ(item.Kind, shown ? "Studied" : "Related");
        EXPECT_EQ(item.Seen, item.Word == word);
        EXPECT_FALSE(item.Confidence.has_value());
        EXPECT_FALSE(item.RememberKnow.has_value());
        EXPECT_FALSE(item.ConfidenceTime.has_value());
        if (item.Word == word)
        {
            ASSERT_TRUE(item.Time.has_value());
            // Of the three taps the last one counts, since it gave the answer that stood at
            // "Done".
            EXPECT_NEAR(*item.Time, pickedAgainAt - drawnAt, 0.001);
        }
        else
        {
            EXPECT_FALSE(item.Time.has_value());
        }
    }
}

TEST_F(ResponseScoringTest, AListReplaysFromTheSeedOfItsRecord)
{
    Settings.ShuffleWords = true;
    Settings.RandomizeFirstWordPool = true;
    Random::Seed(5);
    PlayUntilOptions();
    ConfirmAndWaitForReward();
    // A copy, because the record has to outlast the task that is replaced below.
    const MemoryListPacket played = Records().at(0);
    ASSERT_TRUE(played.Seed.has_value());

    // Another start of the game: a task without a list yet, in a session that would draw other words.
    Random::Seed(987654);
    // The record's seed is set after the session's seed and before the list starts. It holds for
    // the next round, so the session's other seed does not decide the pool or the words.
    Random::ReplayNextRound(*played.Seed);
    BuildTask();
    PlayUntilOptions();
    EXPECT_EQ(Manager->CurrentWordPool()->Id(), played.PoolId);
    EXPECT_EQ(Manager->CurrentWordPool()->CorrectWords(), played.WordsShown) << "the same words, in order";
    EXPECT_EQ(Manager->CurrentWordPool()->AllWords(), played.WordPool) << "the same order of the options";
}

// Before, each press added the statistics and the record again.
TEST_F(ResponseScoringTest, OneAnswerGivesOneRecordAndOneSetOfStatisticsHoweverOftenDoneIsPressed)
{
    EXPECT_FALSE(DoneButton->Interactable());
    // Invoking the event reaches its listeners without a finger on the button, so the button's
    // disabled state alone does not stop the call. The answer has to be refused before there are
    // options.
    DoneButton->OnClick.Invoke();
    EXPECT_TRUE(Records().empty());

    PlayUntilOptions();
    EXPECT_TRUE(DoneButton->Interactable());
    Pick(First(Shown(), 3));
    DoneButton->OnClick.Invoke();
    EXPECT_FALSE(DoneButton->Interactable());
    RunFor(1.0f);
    // This second press falls after the answer has been taken, and the helper below confirms once
    // more. The counts of 1 show that neither adds anything.
    DoneButton->OnClick.Invoke();
    ConfirmAndWaitForReward();
    EXPECT_EQ(Records().size(), 1u);
    EXPECT_EQ(GameData::CurrentData.MemoryListAccuracies.size(), 1u);
    EXPECT_EQ(GameData::CurrentData.MemoryListResponseTimes.size(), 1u);
    // Three hits at 2 XP each, paid once.
    EXPECT_EQ(GameData::CurrentData.XP, 6);

    // The next list's options make it usable again, and not before.
    Manager->StartMemoryList();
    Frame();
    // The new list has begun, but its options are not there yet, so there is nothing to confirm.
    EXPECT_FALSE(DoneButton->Interactable());
    PlayUntilOptions();
    EXPECT_TRUE(DoneButton->Interactable());
    ConfirmAndWaitForReward();
    EXPECT_EQ(Records().size(), 2u);
}

// Before, a pick changed after the press reached the reward but not the record.
TEST_F(ResponseScoringTest, PicksAreLockedAtThePressSoTheRewardScoresTheRecordedAnswer)
{
    PlayUntilOptions();
    Pick(First(Shown(), 4));
    DoneButton->OnClick.Invoke();
    // A tap on a picked option unpicks it, so without the lock this would clear the four picks and
    // set the other four. The never-shown words on the next line would then count as false
    // memories.
    Pick(First(Shown(), 8));
    Pick(NeverShown());
    RunFor(Settings.ScoreDelay + 0.1f);
    EXPECT_EQ(Records().at(0).SelectedWords, First(InOptionOrder(First(Shown(), 4)), 4));
    // Four hits at 2 XP. With the later picks let through, the reward would no longer match the
    // recorded answer.
    EXPECT_EQ(GameData::CurrentData.XP, 8);
    EXPECT_TRUE(ResponseChecker::FalseWords().empty());
    for (Option* option : Spawner->ResponseOptions())
    {
        // An option may be selected only if it is one of the first four shown words, so both an
        // added and a lost pick are caught.
        EXPECT_EQ(option->IsSelected(),
                  option->IsCorrect() && std::ranges::count(First(Shown(), 4), option->OptionName()) == 1)
            << option->OptionName();
    }
}

// Before, a never-shown word left alone wore the same red as a false pick, and a missed word the same green
// as a remembered one.
TEST_F(ResponseScoringTest, ThePressMarksEachOptionByWhatThePlayerDidWithIt)
{
    PlayUntilOptions();
    Pick(First(Shown(), 2));
    Pick({NeverShown().at(0)});
    ConfirmAndWaitForReward();
    int remembered = 0;
    int missed = 0;
    int falselyRemembered = 0;
    int leftOut = 0;
    for (Option* option : Spawner->ResponseOptions())
    {
        auto* highlighter = option->GetGameObject().GetComponent<OptionHighlighter>();
        // Two facts decide the colour: whether the word was shown and whether it was picked. This
        // gives four outcomes with a border colour for each.
        const Color expected = option->IsCorrect() ? (option->IsSelected() ? REMEMBERED_BORDER : MISSED_BORDER)
                                                   : (option->IsSelected() ? FALSELY_REMEMBERED_BORDER
                                                                           : LEFT_OUT_BORDER);
        EXPECT_TRUE(option->GetGameObject().FindChild("Border")->ActiveSelf()) << option->OptionName();
        EXPECT_EQ(highlighter->TargetBorderColor(), expected) << option->OptionName();
        // The reference picks the tally for this option's outcome, so the increment below counts
        // it. Of 10 words with 8 shown, 2 hits and 1 false pick leave 6 missed and 1 left out.
        int& count = option->IsCorrect() ? (option->IsSelected() ? remembered : missed)
                                         : (option->IsSelected() ? falselyRemembered : leftOut);
        ++count;
    }
    EXPECT_EQ(remembered, 2);
    EXPECT_EQ(falselyRemembered, 1);
    EXPECT_GT(missed, 0);
    EXPECT_GT(leftOut, 0);
}

// Before, the score panel showed the false words of the last rewarded answer, not of this one.
TEST_F(ResponseScoringTest, CheatsAddNoStatisticsNorRewardButKeepTheRecordAndThisAnswersFalseWords)
{
    PlayUntilOptions();
    Pick({NeverShown().at(0)});
    ConfirmAndWaitForReward();
    ASSERT_EQ(ResponseChecker::FalseWords(), std::vector<std::string>{NeverShown().at(0)});
    // A full copy taken after a normal answer, so that the answer with cheats can be compared with
    // values that are not just empty.
    const Data::Game before = GameData::CurrentData;

    Settings.Cheats = true;
    PlayUntilOptions();
    for (Option* option : Spawner->ResponseOptions())
    {
        // With cheats on, the options give the solution away in their text, which is why such an
        // answer must not count towards the statistics.
        EXPECT_EQ(option->Text()->Text(),
                  option->OptionName() + " " +
                      (option->IsCorrect() ? Constants::SYMBOL_CORRECT : Constants::SYMBOL_WRONG));
    }
    Pick({NeverShown().at(1)});
    bool answered = false;
    Manager->OnAnswered.AddListener([&answered] { answered = true; });
    ConfirmAndWaitForReward();
    // The answer still runs through to its event, so whatever waits for it goes on as usual; just
    // the statistics and the reward are left out.
    EXPECT_TRUE(answered);
    EXPECT_EQ(Records().size(), 2u);
    EXPECT_TRUE(Records().back().Cheats);
    EXPECT_EQ(GameData::CurrentData.MemoryListAccuracies, before.MemoryListAccuracies);
    EXPECT_EQ(GameData::CurrentData.XP, before.XP);
    EXPECT_EQ(GameData::CurrentData.Money, before.Money);
    // The word comes from the new list, so a value left over from the first answer would not
    // match.
    EXPECT_EQ(ResponseChecker::FalseWords(), std::vector<std::string>{NeverShown().at(1)});
}

TEST_F(ResponseScoringTest, LeavingBeforeTheRewardGivesNoRewardAndNoScore)
{
    PlayUntilOptions();
    Pick(Shown());
    bool answered = false;
    Manager->OnAnswered.AddListener([&answered] { answered = true; });
    DoneButton->OnClick.Invoke();
    // The reset falls between the press and the end of the score delay, so it has to cancel the
    // reward that is already waiting.
    Manager->ResetRound();
    Spawner->ClearOptions();
    RunFor(Settings.ScoreDelay + 0.1f);
    EXPECT_FALSE(answered);
    EXPECT_EQ(GameData::CurrentData.XP, 0);
    // The record was written at the press, before the player left, so it stays although no reward
    // follows.
    EXPECT_EQ(Records().size(), 1u);
}

TEST_F(ResponseScoringTest, TappingAnOptionTwiceLeavesItUnpickedWithTheUnpickedLook)
{
    PlayUntilOptions();
    Option* option = Spawner->ResponseOptions().at(0);
    auto* highlighter = option->GetGameObject().GetComponent<OptionHighlighter>();
    // The first call picks the option and the same call again unpicks it. The bold text and the
    // colour are checked both times, since they must follow the selection and not just be set
    // once.
    Pick({option->OptionName()});
    EXPECT_TRUE(option->IsSelected());
    EXPECT_TRUE(option->Text()->Style.Bold);
    EXPECT_EQ(highlighter->TargetColor(), UIStyle::SELECTED_ITEM);
    Pick({option->OptionName()});
    EXPECT_FALSE(option->IsSelected());
    EXPECT_FALSE(option->Text()->Style.Bold);
    EXPECT_EQ(highlighter->TargetColor(), UIStyle::SURFACE);
    EXPECT_TRUE(OptionSpawner::GetSelectedResponseOptions(Spawner->ResponseOptions()).empty());
}

TEST_F(ResponseScoringTest, AWordThePoolNamesTwiceMakesBothOptionsCorrectWhenShown)
{
    LoadPools(
        {{"A", {"sun", "moon", "sun"}}, {"B", Words("b", 10)}, {"C", Words("c", 10)}, {"M", Words("m", 5)}});
    // With a share of 1 the whole list is shown, both places of the repeated word included.
    Settings.PercentageOfCorrectWords = 1.0f;
    PlayUntilOptions();
    const std::vector<Option*> options = Spawner->ResponseOptions();
    ASSERT_EQ(options.size(), 3u);
    // The first and third options carry the same word, so a player cannot tell them apart; scoring
    // one of them as wrong would punish a right memory.
    EXPECT_TRUE(options[0]->IsCorrect());
    EXPECT_TRUE(options[2]->IsCorrect());
}

TEST_F(ResponseScoringTest, ANewListRemovesThePreviousOptionsAndScrollsBackToTheTop)
{
    LoadPools({{"A", Words("a", 20)}, {"B", Words("b", 20)}, {"C", Words("c", 10)}, {"M", Words("m", 5)}});
    // With drawing on, the layout and the scroll view are worked out frame by frame, as they are
    // in a window.
    SetDrawing(true);
    PlayUntilOptions();
    auto* scroll = TheScene().Find("Canvas/Options")->GetComponent<ScrollView>();
    // Position 0 is the bottom and 1 is the top, so the old list is left scrolled to its end.
    scroll->SetVerticalNormalizedPosition(0.0f);
    // Turns false when the old option is destroyed, which a count of the spawner's options alone
    // would not show.
    const Handle<GameObject> old(&Spawner->ResponseOptions().at(0)->GetGameObject());
    PlayUntilOptions();
    Frame();
    EXPECT_FALSE(old);
    EXPECT_EQ(Spawner->ResponseOptions().size(), 20u);
    // Counts the objects in the scene: 20 old options left behind would make 40.
    EXPECT_EQ(TheScene().Find("Canvas/Options/Viewport/Content/List")->Children().size(), 20u);
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
}

TEST_F(ResponseScoringTest, OptionsFadeInOneAfterAnotherATenthOfASecondApart)
{
    PlayUntilOptions();
    const std::vector<Option*> options = Spawner->ResponseOptions();
    // Counts the options whose fade has begun. An option stays in that state after its fade, so
    // the number grows until the list is complete.
    auto fadingIn = [&options]
    {
        return std::ranges::count_if(
            options,
            [](Option* inOption)
            {
                return inOption->GetGameObject().GetComponent<Animator>()->CurrentStateName() ==
                       StandardAnimations::FADE_IN;
            });
    };
    EXPECT_EQ(fadingIn(), 1);
    RunFor(0.45f);
    // After 0.45 s the options due at 0, 0.1, 0.2, 0.3 and 0.4 s have begun, which makes 5. At
    // 0.95 s the tenth, due at 0.9 s, has begun too.
    EXPECT_EQ(fadingIn(), 5);
    RunFor(0.5f);
    EXPECT_EQ(fadingIn(), 10);
}
} // namespace

TEST_F(ResponseScoringTest, TheCriticalWordIsOfferedNeverShownAndTheRecordSaysWhetherItWasPicked)
{
    // The second argument names the critical words by pool. Pool C gets none, so the third round
    // covers a list without one.
    LoadPools({{"A", Words("a", 10)}, {"B", Words("b", 10)}, {"C", Words("c", 10)}, {"M", Words("m", 5)}},
              {{"A", "a3"}, {"B", "b5"}});
    Settings.ShuffleWords = true;
    struct Round
    {
        std::string Critical;
        bool Pick;
    };
    // The rounds follow the pools in turn, A, B, C, so their order must match the pools loaded
    // above: picked, left alone, and no critical word at all.
    for (const Round& round : {Round{"a3", true}, Round{"b5", false}, Round{"", false}})
    {
        PlayUntilOptions();
        std::vector<std::string> picks = First(Shown(), 2);
        if (!round.Critical.empty())
        {
            const std::vector<Option*> options = Spawner->ResponseOptions();
            const auto critical = std::find_if(options.begin(), options.end(),
                                               [&round](const Option* inOption)
                                               { return inOption->OptionName() == round.Critical; });
            ASSERT_NE(critical, options.end()) << round.Critical;
            // The critical word counts as a wrong option although it belongs to the list, so
            // picking it is a false memory.
            EXPECT_FALSE((*critical)->IsCorrect());
            if (round.Pick)
            {
                picks.push_back(round.Critical);
            }
        }
        Pick(picks);
        ConfirmAndWaitForReward();

        const MemoryListPacket record = Records().back();
        EXPECT_EQ(std::count(record.WordsShown.begin(), record.WordsShown.end(), round.Critical), 0);
        EXPECT_EQ(record.CriticalWord, round.Critical);
        EXPECT_EQ(record.CriticalWordPicked, round.Pick);
        // The other two picks are shown words, so the critical word is the one false memory there
        // can be.
        EXPECT_EQ(record.FalseMemoryWords,
                  round.Pick ? std::vector<std::string>{round.Critical} : std::vector<std::string>{});
    }
}
