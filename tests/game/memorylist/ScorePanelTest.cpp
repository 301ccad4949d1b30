/*
 * Opens a hand-built score panel after a finished answer and checks what it shows as time runs on.
 * Set-up plays a round in which two wrong words are picked, so each test starts with two false
 * words already recorded. The tests then call the panel's open and close methods themselves and
 * step the clock to just before or well past each delay.
 */
#include "MemoryListFixture.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/memorylist/UIPanelScore.h"
#include "game/profile/GameData.h"
#include "scenes/templates/TaskAnimations.h"

namespace
{
// The score panel after a memory list answer with two false words.
class ScorePanelTest : public MemoryListTest
{
protected:
    void SetUp() override
    {
        MemoryListTest::SetUp();
        Score = Build(
            [this]
            {
                GameObject* root = UIBuilder::CreateElement(Canvas(), "Score");
                root->AddComponent<CanvasGroup>();
                root->AddComponent<Animator>()->SetController(TaskAnimations::ScorePanel(false));
                auto* animator = root->AddComponent<ObjectAnimator>();
                FalseWordsLabel = UIBuilder::CreateLabel(*root, "False Words", "");
                Dismiss = UIBuilder::CreateButton(*root, "Continue", "Continue");
                auto* panel = root->AddComponent<UIPanelScore>();
                panel->SetUIAnimator(animator);
                panel->SetDisplaySettings(&Settings);
                panel->SetFalseWordsLabel(FalseWordsLabel);
                panel->SetDismissButton(Dismiss);
                // The button starts disabled, so a test that finds it enabled knows the panel did
                // that.
                Dismiss->SetInteractable(false);
                return panel;
            });
        // Both events write to one list, which therefore shows which mode's event was raised and
        // in what order.
        Score->OnClosedFor(Constants::TASK_MEMORYLIST).AddPersistentListener([this] { Closed.push_back("memory list"); });
        Score->OnClosedFor(Constants::TASK_MATCHING).AddPersistentListener([this] { Closed.push_back("matching"); });
        PlayUntilOptions();
        FalseWords = First(Manager->CurrentWordPool()->WrongWords());
        Pick(FalseWords);
        ConfirmAndWaitForReward();
        // A fatal failure here makes GoogleTest skip the test body, so no test runs on an answer
        // without its two false words.
        ASSERT_EQ(ResponseChecker::FalseWords().size(), 2u);
    }

    static std::vector<std::string> First(const std::vector<std::string>& inWords)
    {
        return {inWords[0], inWords[1]};
    }

    UIPanelScore* Score = nullptr;
    TextLabel* FalseWordsLabel = nullptr;
    Button* Dismiss = nullptr;
    std::vector<std::string> FalseWords;
    std::vector<std::string> Closed;
};

TEST_F(ScorePanelTest, CanBeDismissedOneSecondAfterOpeningAlsoWhilePaused)
{
    Time::SetTimeScale(0.0f);
    Score->OnOpenedScore(true);
    // The two runs bracket the one-second mark: 0.9 is short of it and 1.1 is past it. With the
    // time scale at zero, only a wait that ignores the scale can end.
    RunFor(0.9f);
    EXPECT_FALSE(Dismiss->Interactable());
    RunFor(0.2f);
    EXPECT_TRUE(Dismiss->Interactable());
    // The scale is set through a static call and would otherwise carry over into later tests.
    Time::SetTimeScale(1.0f);
}

TEST_F(ScorePanelTest, TypesThisAnswersFalseWordsInAfterTheirDelay)
{
    Score->OnOpenedScore(true);
    RunFor(Settings.FalseWordsDelay - 0.1f);
    EXPECT_EQ(FalseWordsLabel->Text(), "");
    RunFor(2.0f);
    const std::string expected = FalseWords[0] + ", " + FalseWords[1];
    EXPECT_EQ(Score->CombinedFalseWords(), expected);
    EXPECT_EQ(FalseWordsLabel->Text(), expected);
}

TEST_F(ScorePanelTest, ClosingBeforeTheDelayMeansTheWordsNeverComeAndRaisesTheEventOfItsMode)
{
    // A starting amount other than zero gives the later check for 0 a meaning.
    GameData::SetMoneyToAdd(30);
    Score->OnOpenedScore(true);
    // Long enough for the button to have been enabled, so finding it disabled later shows that
    // closing took that back.
    RunFor(1.5f);
    Score->Close();
    RunFor(3.0f);
    EXPECT_EQ(FalseWordsLabel->Text(), "");
    EXPECT_FALSE(Dismiss->Interactable());
    EXPECT_EQ(GameData::CurrentData.MoneyToAdd, 0);

    Score->SetCloseMode(true);
    // The answer still has its two false words, yet opening with false must leave the label empty.
    Score->OnOpenedScore(false);
    RunFor(3.0f);
    EXPECT_EQ(FalseWordsLabel->Text(), "");
    Score->Close();
    EXPECT_EQ(Closed, (std::vector<std::string>{"memory list", "matching"}));
}

TEST_F(ScorePanelTest, ANewOpeningClearsTheWordsOfTheAnswerBefore)
{
    Score->OnOpenedScore(true);
    RunFor(4.0f);
    Score->Close();
    PlayUntilOptions();
    // A single correct word gives an answer without false words, so any text left on the label
    // would come from the opening before.
    Pick({Manager->CurrentWordPool()->CorrectWords()[0]});
    ConfirmAndWaitForReward();
    Score->OnOpenedScore(true);
    RunFor(3.0f);
    EXPECT_EQ(FalseWordsLabel->Text(), "");
}
} // namespace
