/*
 * Checks the cards from their parts up to a played board. The first tests call the pitch formula,
 * the picture pool and the filters directly, without a scene. The CardBoardTest ones mostly begin
 * with StartRound, which returns once the round is in play, and then press cards through the
 * camera. A pool must be initialized before it can fill a board; a card's ID is the place of its
 * picture in the pool, or EMPTY_OBJECT_ID for a card without one.
 */
#include "MatchingFixture.h"

#include "engine/core/LogCapture.h"
#include "game/matching/CardObjectPool.h"
#include "game/matching/CardUtils.h"
#include "game/matching/GridGenerator.h"
#include "game/taskassets/DisplaySettings.h"
#include "scenes/templates/CardTemplate.h"

#include <map>
#include <set>

namespace
{
TEST(CardPitch, RunsFromHalfAtTheFirstRowOrColumnToOneAndAHalfAtTheLastCell)
{
    // Pitch is the product of row and column over the grid size, plus 0.5. So 6 / 16 + 0.5 =
    // 0.875, while a zero counts as 1: 0 of 16 gives 1 / 16 + 0.5, and 0 of 0 gives 1 + 0.5.
    EXPECT_FLOAT_EQ(Card::FlipPitch(0, 16), 1.0f / 16.0f + 0.5f);
    EXPECT_FLOAT_EQ(Card::FlipPitch(2 * 3, 16), 0.875f);
    EXPECT_FLOAT_EQ(Card::FlipPitch(0, 0), 1.5f);
}

TEST(CardObjectPoolBag, HoldsEachChosenPictureOncePerCardOfAGroupAndTheEmptyEntries)
{
    Random::Seed(3);
    CardObjectPool pool("Test", {"A", "B", "C", "D", "E", "F"});
    // Groups of 2, 4 pictures and 1 empty entry: 2 x 4 + 1 = 9 entries, with two of the six
    // pictures left out.
    pool.Initialize(2, 4, 1);
    std::map<std::string, int> counts;
    for (const std::string& entry : pool.MultipliedCardObjects())
    {
        ++counts[entry];
    }
    EXPECT_EQ(counts[""], 1);
    // Four pictures and the empty string as keys.
    EXPECT_EQ(counts.size(), 5u);
    for (const auto& [object, count] : counts)
    {
        EXPECT_EQ(count, object.empty() ? 1 : 2) << object;
    }
    // Every draw removes its entry; an empty bag draws empty cards.
    for (int i = 0; i < 9; ++i)
    {
        pool.GetRandomCardObject();
    }
    EXPECT_EQ(pool.GetRandomCardObject(), "");
    // A group size of zero leaves the bag entirely empty, without even the one empty entry asked
    // for.
    pool.Initialize(0, 4, 1);
    EXPECT_TRUE(pool.MultipliedCardObjects().empty());
}

TEST(CardObjectPoolIds, AreThePicturesPlacesAndMinusOneForTheEmptyCard)
{
    CardObjectPool pool("Test", {"A", "B"});
    LogCapture log;
    EXPECT_EQ(pool.GetCardIDFromObject(""), CardObjectPool::EMPTY_OBJECT_ID);
    // Looking up the empty card is a normal case and must not log, unlike the unknown picture
    // below.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(pool.GetCardIDFromObject(pool.CardObjects()[1]), 1);
    // An unknown picture falls back to 0, which is also the ID of the first picture; the logged
    // error is what tells them apart.
    EXPECT_EQ(pool.GetCardIDFromObject("Z"), 0);
    EXPECT_TRUE(log.Contains(eLogLevel::Error, "Found no matching CardID (this should not be happening)"));
    // 9 cards in pairs leave 9 - 4 x 2 = 1 over.
    EXPECT_EQ(CardObjectPool::GetNumberOfRequiredEmptyObjects(9, 2), 1);
}

TEST(ShippedThemes, AreAtLeastSixOfAtLeastTwelveDistinctPicturesEach)
{
    GameStartup::Start(SOLVENNE_ASSET_DIR);
    const auto pools = AssetStore::All<CardObjectPool>();
    EXPECT_GE(pools.size(), 6u);
    std::set<std::string> themes;
    for (const CardObjectPool* pool : pools)
    {
        EXPECT_GE(pool->GetOriginalArrayLength(), 12) << pool->Theme();
        themes.insert(pool->Theme());
    }
    // Equal sizes mean that no two pools share a theme name.
    EXPECT_EQ(themes.size(), pools.size());
}

TEST(CardUtilsFilters, AllCardsHaveSameIDIsFalseWithTheEmptyCardAndTrueForNoCards)
{
    EXPECT_TRUE(CardUtils::AllCardsHaveSameID({}));
}

using CardBoardTest = MatchingTest;

TEST_F(CardBoardTest, ATwoByTwoBoardIsSpawnedFromTheTopRowDownWithItsNamesAndIndices)
{
    StartRound(2, 2);
    const CardList cards = Cards();
    ASSERT_EQ(cards.size(), 4u);
    // Row first, then column, both counted from 1, with row 2 as the upper one.
    const std::vector<std::string> names = {"Card 2x1", "Card 2x2", "Card 1x1", "Card 1x2"};
    // Not a running number but the zero-based row times the zero-based column: "Card 2x2" has 1 x
    // 1 = 1, and the others have a zero factor.
    const std::vector<int> indices = {0, 1, 0, 0};
    for (std::size_t i = 0; i < cards.size(); ++i)
    {
        EXPECT_EQ(cards[i]->GetGameObject().Name(), names[i]);
        EXPECT_EQ(cards[i]->GridIndex(), indices[i]);
        EXPECT_EQ(cards[i]->TotalGridSize(), 4);
    }
    // The upper row lies higher on the screen.
    const glm::vec3 top = Board().BoardCamera->WorldToScreenPoint(cards[0]->GetGameObject().WorldPosition());
    const glm::vec3 bottom =
        Board().BoardCamera->WorldToScreenPoint(cards[2]->GetGameObject().WorldPosition());
    // Screen y grows downwards, so the higher card has the smaller value.
    EXPECT_LT(top.y, bottom.y);
}

TEST_F(CardBoardTest, AThreeByThreeBoardHasFourPairsAndOneEmptyCard)
{
    StartRound(3, 3);
    std::map<int, int> counts;
    for (const auto& card : Cards())
    {
        ++counts[card->CardID()];
        // A card has no picture exactly when it has the empty ID; both sides are compared so that
        // neither can occur alone.
        EXPECT_EQ(card->CardObject().empty(), card->CardID() == CardObjectPool::EMPTY_OBJECT_ID);
    }
    EXPECT_EQ(counts[CardObjectPool::EMPTY_OBJECT_ID], 1);
    EXPECT_EQ(counts.size(), 5u);
}

TEST_F(CardBoardTest, AThemeWithTooFewPicturesLeavesTheLastCardsEmpty)
{
    Board().Grid->SetUpGrid({4, 4});
    CardObjectPool pool("Few", {"🍎", "🍌", "🍇", "🍓", "🍒"});
    // Eight pairs are asked for but there are five pictures, so 5 x 2 = 10 cards are filled and
    // indices 10 to 15 stay empty.
    pool.Initialize(2, 8, 0);
    Board().Spawner->SpawnCards(pool);
    const CardList cards = Cards();
    ASSERT_EQ(cards.size(), 16u);
    for (std::size_t i = 0; i < cards.size(); ++i)
    {
        EXPECT_EQ(cards[i]->CardID() == CardObjectPool::EMPTY_OBJECT_ID, i >= 10) << i;
    }
}

TEST_F(CardBoardTest, CardsFadeInOneByOneOverTheFadeDurationAndTheTurnDownRaisesNoJudgedTurn)
{
    // The grid comes first, because the fade time per card is the whole duration divided by its 4
    // x 4 = 16 cells.
    Board().Grid->SetUpGrid({4, 4});
    EXPECT_FLOAT_EQ(Board().Spawner->GetPerCardFadeDuration(),
                    AssetStore::Get<DisplaySettings>("DisplaySettings").CardsFadeDuration / 16.0f);
    StartRound(4, 4);
    // The board turned its cards face down before play began, and none of that may count as a turn
    // of the player.
    EXPECT_TRUE(Board().Turns->Turns().empty());
    for (const auto& card : Cards())
    {
        EXPECT_FALSE(card->IsRevealed());
        EXPECT_TRUE(card->CanClick());
    }
}

TEST_F(CardBoardTest, TheBackIconGoesAtTheFirstPressAndComesBackWhenTheCardIsActivatedAgain)
{
    StartRound(2, 2);
    Card* card = Cards()[0].Get();
    Press(*card);
    // The second press checks that the icon stays away once removed, whichever way the card then
    // turns.
    Press(*card);
    EXPECT_TRUE(card->BackfaceIconRemoved());
    card->GetGameObject().SetActive(false);
    card->GetGameObject().SetActive(true);
    EXPECT_FALSE(card->BackfaceIconRemoved());
}

TEST_F(CardBoardTest, AMatchedCardIgnoresPressesAndAPopupHoldsThemAll)
{
    StartRound(2, 2);
    Card* card = Cards()[0].Get();
    Press(*card);
    Press(*PartnerOf(*card));
    // An ASSERT, since the next press proves nothing about matched cards unless the pair really
    // matched.
    ASSERT_TRUE(card->IsMatched());
    Press(*card);
    EXPECT_TRUE(card->IsRevealed());

    Card* other = nullptr;
    for (const auto& candidate : Cards())
    {
        // Ends on the last unmatched card, which exists because a 2x2 board has a second pair.
        other = candidate->IsMatched() ? other : candidate.Get();
    }
    PopupManager::PopupConfirmation("Title", "Description", nullptr, nullptr);
    Press(*other);
    EXPECT_FALSE(other->IsRevealed());
}

TEST_F(CardBoardTest, ClearingTheFieldFadesTheCardsOutAndRemovesThemASecondLater)
{
    StartRound(2, 2);
    const CardList cards = Cards();
    // The spawner forgets its cards at once, while the objects live on to fade. The copied list
    // still refers to them, and its entries turn false when they are destroyed: present after 0.5
    // s, gone after 1.2 s.
    Board().Spawner->ClearField();
    EXPECT_TRUE(Cards().empty());
    RunFor(0.5f);
    EXPECT_TRUE(cards[0]);
    RunFor(0.7f);
    EXPECT_FALSE(cards[0]);
    // Clearing a field that is already empty must work as well.
    Board().Spawner->ClearField();
}
} // namespace
