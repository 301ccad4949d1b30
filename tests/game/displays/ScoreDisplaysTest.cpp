/*
 * Checks that the score texts follow the game data: won diamonds, shown by a sliding number or a
 * plain label, and the highscore behind a localized prefix. Each test builds its object through
 * Build, runs a frame, then changes the scores through GameData and reads the result back. Those
 * GameData calls refresh the texts themselves, so the label checks need no frame in between, while
 * the slide needs frames to arrive.
 */
#include "DisplayTestFixture.h"

#include "engine/core/AssetStore.h"
#include "game/displays/DisplayBuilder.h"
#include "game/displays/PlayerHighscore.h"
#include "game/displays/PlayerMoneyToAdd.h"
#include "game/displays/SlidingNumber.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/profile/GameData.h"

namespace
{
class ScoreDisplaysTest : public DisplayTest
{
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        SetDrawing(false);
    }

    // The highscore component is handed the address of this text, so it is a fixture member and
    // outlives the test body.
    SimpleLocalizedText Prefix{
        {{"English", eLanguage::English, "Best: "}, {"Malay", eLanguage::Malay, "Terbaik: "}}};
};

TEST_F(ScoreDisplaysTest, WonDiamondsSlideToEachNewAmountAndFallBackToPlainText)
{
    auto* sliding = Build(
        [this]
        {
            SlidingNumber* number = DisplayBuilder::CreateSlidingNumber(Canvas(), "Won");
            number->GetGameObject().AddComponent<PlayerMoneyToAdd>();
            return number;
        });
    auto* plain = Build(
        [this]
        {
            TextLabel* label = UIBuilder::CreateLabel(Canvas(), "Plain", "");
            label->GetGameObject().AddComponent<PlayerMoneyToAdd>();
            return label;
        });
    Frame();
    GameData::SetMoneyToAdd(65);
    EXPECT_EQ(plain->Text(), "65");
    EXPECT_EQ(sliding->DesiredNumber(), 65.0f);
    // The target is set at once, but the shown value needs about 40 frames to reach it, so 60
    // leave a margin.
    Frame(60);
    EXPECT_EQ(sliding->CurrentNumber(), 65.0f);
    GameData::ResetMoneyToAdd();
    EXPECT_EQ(plain->Text(), "0");
    EXPECT_EQ(sliding->DesiredNumber(), 0.0f);
}

TEST_F(ScoreDisplaysTest, HighscoreFollowsItsPrefixDirectlyAndTakesANewLanguageAtItsNextRefresh)
{
    auto* label = Build(
        [this]
        {
            TextLabel* text = UIBuilder::CreateLabel(Canvas(), "Highscore", "");
            text->GetGameObject().AddComponent<PlayerHighscore>()->SetHighscoreText(&Prefix);
            return text;
        });
    Frame();
    EXPECT_EQ(label->Text(), "Best: 0");
    GameData::SetMoneyToAdd(40);
    EXPECT_EQ(label->Text(), "Best: 40");
    // Written straight to the field, so no change event goes out and the old prefix stays until
    // the scores are refreshed.
    PlayerData::CurrentData.DisplayLanguage = eLanguage::Malay;
    EXPECT_EQ(label->Text(), "Best: 40");
    GameData::RefreshAllScores();
    EXPECT_EQ(label->Text(), "Terbaik: 40");
}
} // namespace
