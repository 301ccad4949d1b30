/*
 * Plays memory lists from the start request to the options, and in one case on to the reward, and
 * checks what appears and when. Listeners on the manager's events note the game time of the
 * round's start, of the words and of the options, and the tests compare these notes with the
 * delays in the settings. Further tests break the course off with a new list, a reset, a pause, a
 * missing pool or a tutorial. The notes grow from list to list, so a test that plays several lists
 * compares sizes or clears them.
 */
#include "MemoryListFixture.h"

#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/memorylist/MemoryListManagerEventHooks.h"
#include "game/profile/PlayerData.h"
#include "game/screens/NotificationManager.h"
#include "scenes/templates/NotificationTemplate.h"

namespace
{
class MemoryListRoundTest : public MemoryListTest
{
protected:
    struct ShownWord
    {
        // The word as the event passed it, with the game time and the bar's target width, both
        // read inside the same event. Reading them after the frame could mix in later changes.
        std::string Word;
        double At;
        float Bar;
    };

    // The listeners belong to one manager, so they are added when a task is built; a rebuilt task
    // fills the same vectors, which keep what the earlier one wrote.
    void OnTaskBuilt() override
    {
        Manager->OnWordDisplayed.AddListener(
            [this](std::string inWord) { Shown.push_back({inWord, Time::TimeSinceStart(), ListBar->TargetImageScale().x}); });
        Manager->OnRoundStarted.AddListener([this] { RoundStartedAt.push_back(Time::TimeSinceStart()); });
        Manager->OnFinishedDisplayingWords.AddListener([this] { OptionsAt.push_back(Time::TimeSinceStart()); });
    }

    std::vector<ShownWord> Shown;
    std::vector<double> RoundStartedAt;
    std::vector<double> OptionsAt;
};

TEST_F(MemoryListRoundTest, ShowsEachWordForItsDisplayTimeThenTheOptionsWithTheStopwatchRunning)
{
    Settings.WordDisplayRate = 1.5f;
    PlayUntilOptions();
    const WordPool& pool = Pool("A");
    ASSERT_EQ(pool.CorrectWords().size(), 8u);
    ASSERT_EQ(Shown.size(), 8u);
    ASSERT_EQ(RoundStartedAt.size(), 1u);
    EXPECT_NEAR(Shown[0].At - RoundStartedAt[0], Settings.FirstWordDelay, FRAME);
    for (std::size_t i = 0; i < Shown.size(); ++i)
    {
        EXPECT_EQ(Shown[i].Word, pool.CorrectWords()[i]);
        // The bar counts the word now on screen as done: the first of 8 words gives 1/8 = 0.125
        // and the last gives 8/8 = 1.
        EXPECT_FLOAT_EQ(Shown[i].Bar, static_cast<float>(i + 1) / 8.0f) << i;
        // The last word has no successor, so its display time is measured to the options. This
        // also shows that the last word is not cut short.
        const double next = i + 1 < Shown.size() ? Shown[i + 1].At : OptionsAt.at(0);
        EXPECT_NEAR(next - Shown[i].At, Settings.WordDisplayRate, FRAME) << Shown[i].Word;
    }
    // The options are the whole list in its order, the bar is empty again and the answer clock runs from 0.
    std::vector<std::string> offered;
    for (Option* option : Spawner->ResponseOptions())
    {
        offered.push_back(option->OptionName());
    }
    EXPECT_EQ(offered, pool.AllWords());
    EXPECT_EQ(ListBar->TargetImageScale().x, 0.0f);
    EXPECT_TRUE(AnswerStopwatch->CanTick());
    // The helper returns close to the moment the options come, so the answer clock may have
    // counted one frame at most.
    EXPECT_LE(AnswerStopwatch->TimeTicked(), FRAME);
    EXPECT_FLOAT_EQ(WordTimer->MaxCountdown(), Settings.WordDisplayRate);
}

TEST_F(MemoryListRoundTest, ListWithOneShownWordFillsTheBarAtOnceAndOffersItsOptionsAfterOneWord)
{
    // Pool A holds a single word, and that word is still shown although the settings may show just
    // a share of a list.
    LoadPools({{"A", {"lone"}}, {"B", Words("b", 10)}, {"C", Words("c", 10)}, {"M", Words("m", 5)}});
    PlayUntilOptions();
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Shown[0].Bar, 1.0f);
    EXPECT_NEAR(OptionsAt.at(0) - RoundStartedAt.at(0), Settings.FirstWordDelay + Settings.WordDisplayRate, FRAME);
}

TEST_F(MemoryListRoundTest, OnlyOneWordIsOnScreenAndTheOneBeforeIsRemovedOneDisplayTimeAfterItFades)
{
    Manager->StartMemoryList();
    // The extra 0.1 s puts the checks clearly past the word's due time, so that they do not hang
    // on the exact frame.
    RunFor(Settings.FirstWordDelay + 0.1f);
    GameObject* words = TheScene().Find("Canvas/Words");
    ASSERT_EQ(words->Children().size(), 1u);
    GameObject* first = words->Children()[0];
    // The handle turns false once the object is destroyed. The raw pointer cannot tell, so it must
    // not be used after the first word has gone.
    const Handle<GameObject> firstHandle(first);
    EXPECT_EQ(first->GetComponent<TextLabel>()->Text(), Shown.at(0).Word);
    RunFor(1.0f);
    // The new word lies above the fading one, which goes one display time later.
    ASSERT_EQ(words->Children().size(), 2u);
    EXPECT_EQ(words->Children()[1]->GetComponent<TextLabel>()->Text(), Shown.at(1).Word);
    EXPECT_EQ(first->GetComponent<Animator>()->CurrentStateName(), StandardAnimations::FADE_OUT);
    // The second word came 0.1 s ago.
    RunFor(Settings.WordDisplayRate - 0.2f);
    // The second word is now 0.1 s short of its display time, so the first must still exist. The
    // next 0.2 s goes 0.1 s past that point, and the first is gone.
    EXPECT_TRUE(firstHandle);
    RunFor(0.2f);
    EXPECT_FALSE(firstHandle);
}

TEST_F(MemoryListRoundTest, SuccessiveListsTakeThePoolsInTurnAndANewLanguageStartsFromItsFirstPool)
{
    std::vector<std::string> pools;
    for (int list = 0; list < 4; ++list)
    {
        PlayUntilOptions();
        pools.push_back(NameOf(Manager->CurrentWordPool()));
    }
    // With three pools for the language the fourth list wraps round to the first pool.
    EXPECT_EQ(pools, (std::vector<std::string>{"A", "B", "C", "A"}));
    PlayerData::CurrentData.GameLanguage = eLanguage::Malay;
    PlayUntilOptions();
    EXPECT_EQ(NameOf(Manager->CurrentWordPool()), "M");
}

TEST_F(MemoryListRoundTest, ANewListStopsTheRunningOneAtOnce)
{
    Manager->StartMemoryList();
    RunFor(2.0f);
    const std::size_t before = Shown.size();
    Manager->StartMemoryList();
    // The new list waits out its own first delay. A word from the stopped list in this span would
    // raise the count; the 0.2 s that follow cross the new list's due time.
    RunFor(Settings.FirstWordDelay - 0.1f);
    EXPECT_EQ(Shown.size(), before);
    RunFor(0.2f);
    ASSERT_EQ(Shown.size(), before + 1);
    // The interrupted list has used up its turn: the next list takes pool B and does not repeat A.
    EXPECT_EQ(NameOf(Manager->CurrentWordPool()), "B");
    EXPECT_EQ(Shown.back().Word, Pool("B").CorrectWords()[0]);
}

TEST_F(MemoryListRoundTest, ResetDuringTheWordsStopsThemEmptiesTheBarAndKeepsTheWordOnScreen)
{
    Manager->StartMemoryList();
    RunFor(2.2f);
    const std::size_t before = Shown.size();
    Manager->ResetRound();
    // Long enough for several more words, and so for a countdown that outlived the reset to show
    // itself.
    RunFor(5.0f);
    EXPECT_EQ(Shown.size(), before);
    EXPECT_TRUE(OptionsAt.empty());
    EXPECT_EQ(ListBar->TargetImageScale().x, 0.0f);
    EXPECT_FALSE(AnswerStopwatch->CanTick());
    EXPECT_EQ(TheScene().Find("Canvas/Words")->Children().size(), 1u);
}

TEST_F(MemoryListRoundTest, APauseHoldsTheWordsAndTheAnswerClock)
{
    Manager->StartMemoryList();
    RunFor(1.0f);
    Time::SetTimeScale(0.0f);
    RunFor(10.0f);
    EXPECT_EQ(Shown.size(), 1u);
    Time::SetTimeScale(1.0f);
    // Stops stepping on the frame in which the options come, or after 1800 steps. The time scale
    // must drop to 0 at once, or the answer clock would run past the one frame allowed below.
    StepUntil([this] { return !OptionsAt.empty(); }, 60 * 30);
    Time::SetTimeScale(0.0f);
    RunFor(3.0f);
    EXPECT_LE(AnswerStopwatch->TimeTicked(), FRAME);
    // The time scale is shared by the whole program, so it goes back to 1 before the test ends.
    Time::SetTimeScale(1.0f);
}

TEST_F(MemoryListRoundTest, AGameLanguageWithoutPoolsIsLoggedAndShownAndLeavesTheTaskIdle)
{
    Build([this] { return NotificationTemplate::Build(TheScene()); });
    // Without a tutorial the start request goes straight to the choice of a pool, and the one
    // message counted below is the one about missing pools.
    Manager->SetTutorialMessage(nullptr);
    Manager->SetNoWordPoolsMessage(&AssetStore::Get<NotificationMessage>("NoWordPools"));
    GameObject* container =
        TheScene().Find(std::string(NotificationTemplate::ROOT) + "/" + NotificationTemplate::CONTAINER);
    ASSERT_NE(container, nullptr);
    PlayerData::CurrentData.GameLanguage = eLanguage::Tamil;
    // The capture has to exist before the request that logs the line.
    LogCapture log;
    Manager->StartMemoryList();
    Frame(3);
    EXPECT_TRUE(log.ContainsSubstring("No word pools for the game language Tamil"));
    EXPECT_EQ(container->Children().size(), 1u);
    RunFor(5.0f);
    EXPECT_TRUE(RoundStartedAt.empty());
    EXPECT_EQ(Manager->CurrentWordPool(), nullptr);
    EXPECT_FALSE(DoneButton->Interactable());
}

TEST_F(MemoryListRoundTest, TheListBeginsOnlyWhenTheTutorialIsDismissedAndOnceForManyRequests)
{
    Build([this] { return NotificationTemplate::Build(TheScene()); });
    Manager->SetTutorialMessage(&AssetStore::Get<NotificationMessage>("MemoryListTutorial"));
    Manager->StartMemoryList();
    Frame();
    RunFor(3.0f);
    // Three seconds pass without a round: the request waits for the player and not for a timer.
    EXPECT_TRUE(RoundStartedAt.empty());
    NotificationMessageDisplay* display = nullptr;
    // The message may take a few frames to appear, so the container is searched after steps, up to
    // 10 of them. Inactive children are passed over, since they are not the message on screen.
    StepUntil(
        [this, &display]
        {
            for (GameObject* child : TheScene().Find("Notifications/Container")->Children())
            {
                if (child->ActiveSelf())
                {
                    display = child->GetComponent<NotificationMessageDisplay>();
                }
            }
            return display != nullptr;
        },
        10);
    ASSERT_NE(display, nullptr);
    // The list is released by the message's own button, the way a player dismisses it.
    display->GetGameObject().FindChild("Got It")->GetComponent<Button>()->OnClick.Invoke();
    Frame();
    EXPECT_EQ(RoundStartedAt.size(), 1u);
}

TEST_F(MemoryListRoundTest, EventHooksRelayTheStagesToTheSceneEvents)
{
    // The hooks sit on the manager's own object and get a frame before the list starts, so that
    // they are in place for its first event.
    auto* hooks = Build([this] { return Manager->GetGameObject().AddComponent<MemoryListManagerEventHooks>(); });
    Frame();
    std::vector<std::string> stages;
    hooks->OnRoundStartedHook().AddPersistentListener([&stages] { stages.push_back("round"); });
    hooks->OnFinishedDisplayingWordsHook().AddPersistentListener([&stages] { stages.push_back("options"); });
    hooks->OnAnsweredHook().AddPersistentListener([&stages] { stages.push_back("answered"); });
    PlayUntilOptions();
    ConfirmAndWaitForReward();
    EXPECT_EQ(stages, (std::vector<std::string>{"round", "options", "answered"}));
}

// The words and their order depend on the seed alone, so that a session can be replayed.
TEST_F(MemoryListRoundTest, TheSameSeedShowsTheSameWordsInTheSameOrder)
{
    Settings.ShuffleWords = true;
    Settings.RandomizeFirstWordPool = true;
    auto play = [this](std::uint32_t inSeed)
    {
        Random::Seed(inSeed);
        // The words of the previous run are still in the vector and would be compared as part of
        // this one.
        Shown.clear();
        PlayUntilOptions();
        std::vector<std::string> words;
        for (const ShownWord& shown : Shown)
        {
            words.push_back(shown.Word);
        }
        const std::string pool = NameOf(Manager->CurrentWordPool());
        // A fresh task forgets which pool came last, so the next run depends on its seed and not
        // on the runs before it. The pool's name is read before this, while the manager that
        // played the list still exists.
        RebuildTask();
        return std::make_pair(pool, words);
    };
    const auto first = play(7);
    EXPECT_EQ(play(7), first);
    // The pair counts as different if either the pool or the words differ, so two seeds that draw
    // the same pool still pass with another word order.
    EXPECT_NE(play(8), first);
}
} // namespace
