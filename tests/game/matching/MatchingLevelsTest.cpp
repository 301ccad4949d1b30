/*
 * Checks the board sizes a player can unlock from three sides: their price and text form, the
 * values of the shipped data, and buying them with diamonds. The purchase tests set a balance, tap
 * a level's button, confirm the popup and then compare the level's flag, its display, the
 * selector, the manager and the stored progress. The levels live in the shared asset store and the
 * balance in the global GameData, so a test that buys sets its balance first. The restart and
 * reset cases call Load on the level container to bring the stored flags back into the levels.
 */
#include "MatchingFixture.h"

#include "game/common/Constants.h"
#include "game/matching/MatchingLevelDisplay.h"
#include "game/profile/DataManager.h"
#include "scenes/templates/BarMessageTemplate.h"

namespace
{
TEST(MatchingLevelData, CostsTenDiamondsACellAndWritesItsTextForm)
{
    // The price follows the cell count and not the flag: 2x2 is 4 cells and 40 diamonds, 5x4 is 20
    // cells and 200.
    EXPECT_EQ(MatchingLevel({2, 2}, true).MoneyToUnlock(), 40);
    EXPECT_EQ(MatchingLevel({5, 4}, false).MoneyToUnlock(), 200);
    EXPECT_EQ(MatchingLevel({4, 3}, false).ToString(),
              "Size: 4x3\nCost: 120\nNum of Objects To Spawn: 2\nUnlocked: False\n");
}

TEST(ShippedLevels, StartWithTheTwoSmallestUnlockedAndPrepareLongerOnLargerBoards)
{
    GameStartup::Start(SOLVENNE_ASSET_DIR);
    const auto& levels = AssetStore::Get<MatchingLevelContainer>("MatchingLevels").MatchingLevels;
    // An ASSERT, because the loop below indexes sizes by the number of levels and a longer list
    // would read past its end.
    ASSERT_EQ(levels.size(), 7u);
    const std::vector<glm::ivec2> sizes = {{2, 2}, {3, 2}, {3, 3}, {4, 3}, {4, 4}, {5, 4}, {6, 4}};
    for (std::size_t i = 0; i < levels.size(); ++i)
    {
        EXPECT_EQ(levels[i]->GridSize, sizes[i]);
        EXPECT_EQ(levels[i]->Unlocked, i < 2);
        // The first level has no smaller one to compare with, and i - 1 would wrap around for an
        // unsigned zero.
        if (i > 0)
        {
            EXPECT_GT(levels[i]->PreparationDuration, levels[i - 1]->PreparationDuration);
        }
    }
    EXPECT_FLOAT_EQ(levels[0]->PreparationDuration, 3.0f);
}

class PurchaseTest : public MatchingTest
{
protected:
    // Matches by pointer, so the level must be one the selector shows. Without a match the result
    // is null, which the callers here dereference unchecked.
    MatchingLevelDisplay* DisplayOf(const MatchingLevel* inLevel)
    {
        for (const auto& display : Selector().LevelDisplays())
        {
            if (display->GetMatchingLevel() == inLevel)
            {
                return display.Get();
            }
        }
        return nullptr;
    }

    // Taps the level's button and confirms the popup it opens.
    void Buy(MatchingLevel* inLevel)
    {
        Tap(CenterOf(&DisplayOf(inLevel)->GetGameObject()));
        // A failed ASSERT leaves only this helper: the calling test goes on with its own checks.
        ASSERT_TRUE(PopupManager::IsActive());
        Tap(CenterOf(FindByName(TheScene(), "Confirm")));
        RunFor(0.6f);
    }

    // Reads the file rather than GameData::CurrentData, so a test sees what was written and not
    // what is in memory.
    std::optional<Data::Game> StoredProgress() const
    {
        return DataManager::GetObjectFromJSON<Data::Game>(Constants::FILE_NAME_GAMEDATA);
    }
};

TEST_F(PurchaseTest, ThePopupNamesTheLevelNumberItsSizeAndItsPrice)
{
    MatchingLevel* level = Level(4, 4);
    // The number counts from one: 4x4 has index 4 in the shipped order and is level 5. Its 16
    // cells give the price of 160.
    EXPECT_EQ(Selector().PurchaseTitle(*level), "Unlock level 5 (4x4)");
    EXPECT_EQ(Selector().PurchaseDescription(*level),
              "Unlocking this level costs 160 diamonds, do you want to continue?");
}

TEST_F(PurchaseTest, ExactlyThePriceBuysTheLevelLeavesNothingAndSelectsIt)
{
    // 3x3 has 9 cells and costs 90, so this balance is exactly the price.
    GameData::SetMoney(90);
    MatchingLevel* level = Level(3, 3);
    EXPECT_TRUE(DisplayOf(Level(2, 2))->SelectedShown());
    EXPECT_FALSE(DisplayOf(level)->SelectedShown());
    int unlocked = 0;
    Selector().OnLevelUnlocked().AddListener([&unlocked] { ++unlocked; });
    Buy(level);
    EXPECT_EQ(GameData::CurrentData.Money, 0);
    EXPECT_TRUE(level->Unlocked);
    EXPECT_FALSE(DisplayOf(level)->LockShown());
    EXPECT_EQ(Selector().CurrentMatchingLevel(), level);
    // The mark moves to the level bought: one level is marked at a time.
    EXPECT_TRUE(DisplayOf(level)->SelectedShown());
    EXPECT_FALSE(DisplayOf(Level(2, 2))->SelectedShown());
    EXPECT_EQ(Manager().TargetGridSize(), glm::ivec2(3, 3));
    EXPECT_EQ(unlocked, 1);
}

TEST_F(PurchaseTest, AShortBalanceBuysNothingAndSaysSo)
{
    // One diamond below the price of 90, the closest balance that must still be refused.
    GameData::SetMoney(89);
    MatchingLevel* level = Level(3, 3);
    int shortage = 0;
    Selector().OnNotEnoughMoney().AddListener([&shortage] { ++shortage; });
    Buy(level);
    EXPECT_EQ(GameData::CurrentData.Money, 89);
    EXPECT_FALSE(level->Unlocked);
    EXPECT_TRUE(DisplayOf(level)->LockShown());
    EXPECT_EQ(shortage, 1);
    Frame(2);
    EXPECT_NE(FindByName(TheScene(), BarMessageTemplate::ROOT), nullptr);
}

TEST_F(PurchaseTest, APurchaseIsOneWriteOfTheProgressFileAndSurvivesARestart)
{
    GameData::SetMoney(500);
    MatchingLevel* level = Level(4, 3);
    // Whatever the file holds while the purchase is under way must never be the diamonds paid for a level
    // still locked.
    std::vector<std::pair<int, bool>> seenOnDisk;
    auto look = [this, &seenOnDisk]
    {
        const std::optional<Data::Game> stored = StoredProgress();
        if (stored)
        {
            // Index 3 is the 4x3 level in the shipped order. A stored list too short to reach it
            // counts as locked.
            const bool unlocked =
                stored->MatchingLevelsUnlocked.size() > 3 && stored->MatchingLevelsUnlocked[3];
            seenOnDisk.emplace_back(stored->Money, unlocked);
        }
    };
    // The same look runs on three events, so the file is sampled at several points inside one
    // purchase. It is added after SetMoney(500), which therefore adds no sample.
    const ListenerToken money = GameData::OnMoneyChanged.AddListener(look);
    Selector().OnLevelSelected().AddListener(look);
    Selector().OnLevelUnlocked().AddListener(look);
    Buy(level);
    // OnMoneyChanged is global and outlives this test, while look refers to the test's locals.
    GameData::OnMoneyChanged.RemoveListener(money);
    // Keeps the loop below from passing on an empty list.
    EXPECT_GE(seenOnDisk.size(), 3u);
    for (const auto& [money, unlocked] : seenOnDisk)
    {
        // The old balance may stand with either flag, but once the file shows another balance,
        // such as 380, the level must be unlocked in the same file.
        EXPECT_TRUE(money == 500 || unlocked) << money;
    }
    const std::optional<Data::Game> stored = StoredProgress();
    ASSERT_TRUE(stored.has_value());
    // 4x3 has 12 cells and costs 120, which leaves 380 of 500.
    EXPECT_EQ(stored->Money, 380);

    // A restart: a new scene, the shipped levels, then the stored flags.
    Engine::SwitchScene(std::make_unique<Scene>("Restart"));
    GameStartup::Start(SOLVENNE_ASSET_DIR);
    // Empties the data in memory, so that what the levels get below can come only from the file.
    GameData::CurrentData = {};
    GameData::Load();
    MatchingLevelContainer& levels = AssetStore::Get<MatchingLevelContainer>("MatchingLevels");
    // Startup brings back the shipped flags, and the purchase shows only after the container's own
    // Load.
    EXPECT_FALSE(levels.MatchingLevels[3]->Unlocked);
    levels.Load();
    EXPECT_TRUE(levels.MatchingLevels[3]->Unlocked);
    EXPECT_FALSE(levels.MatchingLevels[4]->Unlocked);
    EXPECT_TRUE(levels.MatchingLevels[0]->Unlocked);
}
TEST_F(PurchaseTest, AProgressResetLocksTheBoughtLevelsAtOnceAndTheNextPurchaseKeepsThemLocked)
{
    GameData::SetMoney(500);
    MatchingLevel* bought = Level(3, 3);
    Buy(bought);
    ASSERT_TRUE(bought->Unlocked);
    ASSERT_EQ(Selector().CurrentMatchingLevel(), bought);

    GameData::Reset();

    // No frame has run since the reset, so the flag, the displays, the selection and the target
    // grid must all have changed within the call.
    EXPECT_FALSE(bought->Unlocked);
    EXPECT_TRUE(DisplayOf(bought)->LockShown());
    EXPECT_FALSE(DisplayOf(Level(2, 2))->LockShown()) << "a new player's levels stay open";
    EXPECT_EQ(Selector().CurrentMatchingLevel(), Level(2, 2));
    EXPECT_EQ(Manager().TargetGridSize(), glm::ivec2(2, 2));

    // The next purchase writes the flags of the levels as they are now.
    GameData::SetMoney(500);
    MatchingLevel* next = Level(4, 3);
    Buy(next);
    const std::optional<Data::Game> stored = StoredProgress();
    ASSERT_TRUE(stored.has_value());
    MatchingLevelContainer& levels = AssetStore::Get<MatchingLevelContainer>("MatchingLevels");
    std::vector<bool> expected;
    for (const MatchingLevel* level : levels.MatchingLevels)
    {
        // With 2x2 and 3x2 open to a new player and 4x3 just bought, indices 0, 1 and 3 are true.
        // The 3x3 level at index 2 must be false although it was bought before the reset.
        expected.push_back(level->UnlockedForNewPlayer || level == next);
    }
    EXPECT_EQ(stored->MatchingLevelsUnlocked, expected);
    EXPECT_FALSE(bought->Unlocked);
}

// The selector of another scene reads the levels when it starts: the store holds no bought level after a
// reset, so the levels go back to the data's values.
TEST_F(PurchaseTest, AfterAResetTheLevelsReadFromTheStoreAreThoseOfANewPlayer)
{
    MatchingLevelContainer& levels = AssetStore::Get<MatchingLevelContainer>("MatchingLevels");
    for (MatchingLevel* level : levels.MatchingLevels)
    {
        // Unlocks everything first, so that Load has to lock levels again and cannot pass by
        // leaving them as they are.
        level->Unlocked = true;
    }
    GameData::CurrentData.MatchingLevelsUnlocked.clear();
    levels.Load();
    for (const MatchingLevel* level : levels.MatchingLevels)
    {
        EXPECT_EQ(level->Unlocked, level->UnlockedForNewPlayer) << level->GridSizeText();
    }
}
} // namespace
