#include "MemoryListFixture.h"

#include "engine/core/Time.h"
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
    std::vector<std::string> NeverShown() const { return Manager->CurrentWordPool()->WrongWords(); }

    static std::vector<std::string> First(const std::vector<std::string>& inWords, std::size_t inCount)
    {
        return {inWords.begin(),
                inWords.begin() + static_cast<std::ptrdiff_t>(std::min(inCount, inWords.size()))};
    }

    // The words in the order of the options (the list order), as the record keeps them.
    std::vector<std::string> InOptionOrder(const std::vector<std::string>& inWords) const
    {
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
    EXPECT_EQ(record.Accuracy, c.Accuracy);
    EXPECT_NEAR(record.ResponseTime, 1.25f, FRAME);
    EXPECT_FALSE(record.Cheats);
    EXPECT_EQ(GameData::CurrentData.MemoryListAccuracies, std::vector<float>{c.Accuracy});
    EXPECT_EQ(GameData::CurrentData.MemoryListResponseTimes, std::vector<float>{record.ResponseTime});
    EXPECT_EQ(record.AverageAccuracy, c.Accuracy);
    EXPECT_EQ(GameData::CurrentData.XP, c.XP);
    EXPECT_EQ(GameData::CurrentData.Money, c.Diamonds);
    EXPECT_EQ(GameData::CurrentData.MoneyToAdd, c.Diamonds);
    EXPECT_EQ(ResponseChecker::FalseWords(), InOptionOrder(falseWords));
}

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
    for (const int listLength : {15, 24, 29, 34})
    {
        LoadPools({{"A", Words("a", listLength)},
                   {"B", Words("b", 10)},
                   {"C", Words("c", 10)},
                   {"M", Words("m", 5)}});
        GameData::CurrentData = {};
        PlayUntilOptions();
        ASSERT_EQ(NameOf(Manager->CurrentWordPool()), "A");
        const std::size_t shown = Shown().size();
        Pick(Shown());
        ConfirmAndWaitForReward();
        EXPECT_EQ(Records().back().Accuracy, 1.0f) << shown << " shown";
        EXPECT_EQ(GameData::CurrentData.MoneyToAdd, static_cast<int>(20 * shown)) << shown << " shown";
    }
}

TEST_F(ResponseScoringTest, ResponseTimeIsTheGameTimeFromTheOptionsToThePressAndAPauseStopsIt)
{
    PlayUntilOptions();
    RunFor(2.0f);
    Time::SetTimeScale(0.0f);
    RunFor(30.0f);
    Time::SetTimeScale(1.0f);
    RunFor(0.5f);
    ConfirmAndWaitForReward();
    EXPECT_NEAR(Records().at(0).ResponseTime, 2.5f, FRAME);
}

// Before, each press added the statistics and the record again.
TEST_F(ResponseScoringTest, OneAnswerGivesOneRecordAndOneSetOfStatisticsHoweverOftenDoneIsPressed)
{
    EXPECT_FALSE(DoneButton->Interactable());
    DoneButton->OnClick.Invoke();
    EXPECT_TRUE(Records().empty());

    PlayUntilOptions();
    EXPECT_TRUE(DoneButton->Interactable());
    Pick(First(Shown(), 3));
    DoneButton->OnClick.Invoke();
    EXPECT_FALSE(DoneButton->Interactable());
    RunFor(1.0f);
    DoneButton->OnClick.Invoke();
    ConfirmAndWaitForReward();
    EXPECT_EQ(Records().size(), 1u);
    EXPECT_EQ(GameData::CurrentData.MemoryListAccuracies.size(), 1u);
    EXPECT_EQ(GameData::CurrentData.MemoryListResponseTimes.size(), 1u);
    EXPECT_EQ(GameData::CurrentData.XP, 6);

    // The next list's options make it usable again, and not before.
    Manager->StartMemoryList();
    Frame();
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
    Pick(First(Shown(), 8));
    Pick(NeverShown());
    RunFor(Settings.ScoreDelay + 0.1f);
    EXPECT_EQ(Records().at(0).SelectedWords, First(InOptionOrder(First(Shown(), 4)), 4));
    EXPECT_EQ(GameData::CurrentData.XP, 8);
    EXPECT_TRUE(ResponseChecker::FalseWords().empty());
    for (Option* option : Spawner->ResponseOptions())
    {
        EXPECT_EQ(option->IsSelected(),
                  option->IsCorrect() && std::ranges::count(First(Shown(), 4), option->OptionName()) == 1)
            << option->OptionName();
    }
}

TEST_F(ResponseScoringTest, ThePressShowsWhichWordsWereShownOnTheBorders)
{
    PlayUntilOptions();
    ConfirmAndWaitForReward();
    for (Option* option : Spawner->ResponseOptions())
    {
        auto* highlighter = option->GetGameObject().GetComponent<OptionHighlighter>();
        EXPECT_TRUE(option->GetGameObject().FindChild("Border")->ActiveSelf());
        EXPECT_EQ(highlighter->TargetBorderColor(), option->IsCorrect() ? CORRECT_BORDER : WRONG_BORDER);
    }
}

// Before, the score panel showed the false words of the last rewarded answer, not of this one.
TEST_F(ResponseScoringTest, CheatsAddNoStatisticsNorRewardButKeepTheRecordAndThisAnswersFalseWords)
{
    PlayUntilOptions();
    Pick({NeverShown().at(0)});
    ConfirmAndWaitForReward();
    ASSERT_EQ(ResponseChecker::FalseWords(), std::vector<std::string>{NeverShown().at(0)});
    const Data::Game before = GameData::CurrentData;

    Settings.Cheats = true;
    PlayUntilOptions();
    for (Option* option : Spawner->ResponseOptions())
    {
        EXPECT_EQ(option->Text()->Text(),
                  option->OptionName() + " " +
                      (option->IsCorrect() ? Constants::SYMBOL_CORRECT : Constants::SYMBOL_WRONG));
    }
    Pick({NeverShown().at(1)});
    bool answered = false;
    Manager->OnAnswered.AddListener([&answered] { answered = true; });
    ConfirmAndWaitForReward();
    EXPECT_TRUE(answered);
    EXPECT_EQ(Records().size(), 2u);
    EXPECT_TRUE(Records().back().Cheats);
    EXPECT_EQ(GameData::CurrentData.MemoryListAccuracies, before.MemoryListAccuracies);
    EXPECT_EQ(GameData::CurrentData.XP, before.XP);
    EXPECT_EQ(GameData::CurrentData.Money, before.Money);
    EXPECT_EQ(ResponseChecker::FalseWords(), std::vector<std::string>{NeverShown().at(1)});
}

TEST_F(ResponseScoringTest, LeavingBeforeTheRewardGivesNoRewardAndNoScore)
{
    PlayUntilOptions();
    Pick(Shown());
    bool answered = false;
    Manager->OnAnswered.AddListener([&answered] { answered = true; });
    DoneButton->OnClick.Invoke();
    Manager->ResetRound();
    Spawner->ClearOptions();
    RunFor(Settings.ScoreDelay + 0.1f);
    EXPECT_FALSE(answered);
    EXPECT_EQ(GameData::CurrentData.XP, 0);
    EXPECT_EQ(Records().size(), 1u);
}

TEST_F(ResponseScoringTest, TappingAnOptionTwiceLeavesItUnpickedWithTheUnpickedLook)
{
    PlayUntilOptions();
    Option* option = Spawner->ResponseOptions().at(0);
    auto* highlighter = option->GetGameObject().GetComponent<OptionHighlighter>();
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
    Settings.PercentageOfCorrectWords = 1.0f;
    PlayUntilOptions();
    const std::vector<Option*> options = Spawner->ResponseOptions();
    ASSERT_EQ(options.size(), 3u);
    EXPECT_TRUE(options[0]->IsCorrect());
    EXPECT_TRUE(options[2]->IsCorrect());
}

TEST_F(ResponseScoringTest, ANewListRemovesThePreviousOptionsAndScrollsBackToTheTop)
{
    LoadPools({{"A", Words("a", 20)}, {"B", Words("b", 20)}, {"C", Words("c", 10)}, {"M", Words("m", 5)}});
    SetDrawing(true);
    PlayUntilOptions();
    auto* scroll = TheScene().Find("Canvas/Options")->GetComponent<ScrollView>();
    scroll->SetVerticalNormalizedPosition(0.0f);
    const Handle<GameObject> old(&Spawner->ResponseOptions().at(0)->GetGameObject());
    PlayUntilOptions();
    Frame();
    EXPECT_FALSE(old);
    EXPECT_EQ(Spawner->ResponseOptions().size(), 20u);
    EXPECT_EQ(TheScene().Find("Canvas/Options/Viewport/Content/List")->Children().size(), 20u);
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
}

TEST_F(ResponseScoringTest, OptionsFadeInOneAfterAnotherATenthOfASecondApart)
{
    PlayUntilOptions();
    const std::vector<Option*> options = Spawner->ResponseOptions();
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
    EXPECT_EQ(fadingIn(), 5);
    RunFor(0.5f);
    EXPECT_EQ(fadingIn(), 10);
}
} // namespace

TEST_F(ResponseScoringTest, TheCriticalWordIsOfferedNeverShownAndTheRecordSaysWhetherItWasPicked)
{
    LoadPools({{"A", Words("a", 10)}, {"B", Words("b", 10)}, {"C", Words("c", 10)}, {"M", Words("m", 5)}},
              {{"A", "a3"}, {"B", "b5"}});
    Settings.ShuffleWords = true;
    struct Round
    {
        std::string Critical;
        bool Pick;
    };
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
        EXPECT_EQ(record.FalseMemoryWords,
                  round.Pick ? std::vector<std::string>{round.Critical} : std::vector<std::string>{});
    }
}
