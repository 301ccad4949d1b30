/*
 * Checks GameData, the static progress record, through the operations that change it: the bounds
 * of its counters, the histories and their means, and the events raised on the way. Changes go
 * into CurrentData and reach the progress file through DataManager, so the tests read that file
 * back to see what was stored. Loading replays the stored values through the same bounds and
 * events but writes once, at the end. DataLoader loads the progress first and the profile after
 * it.
 */
#include "RecordFilesFixture.h"
#include "game/profile/DataManager.h"

#include <cmath>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

namespace
{
const std::string PROGRESS = Constants::FILE_NAME_GAMEDATA;

// Records the names of the progress events in the order they are raised.
struct ProgressEvents
{
    std::vector<std::string> Raised;

    // The listeners hold this object's address and are not taken off here, so it must stay where
    // it is and outlive the raising of events. An instance records from its construction on, which
    // is why tests create it after their preparations.
    ProgressEvents()
    {
        const std::vector<std::pair<Action*, std::string>> events = {
            {&GameData::OnPlayerXPChanged, "XP"},
            {&GameData::OnPlayerLevelChanged, "Level"},
            {&GameData::OnMoneyChanged, "Money"},
            {&GameData::OnMemoryListAccuracyChanged, "MemoryListAccuracy"},
            {&GameData::OnMemoryListResponseTimeChanged, "MemoryListResponseTime"},
            {&GameData::OnMatchingAccuracyChanged, "MatchingAccuracy"},
            {&GameData::OnMatchingTimingChanged, "MatchingTiming"},
            {&GameData::OnMoneyAddedChanged, "MoneyAdded"}};
        for (const auto& [event, name] : events)
        {
            // The init capture copies the name, because the pair it comes from lives in a vector
            // that goes away with the constructor.
            event->AddListener([this, name = name] { Raised.push_back(name); });
        }
    }
};

Data::Game StoredProgress()
{
    Data::Game game;
    game.XP = 70;
    game.Level = 4;
    game.MoneyToAdd = 15;
    game.Money = 300;
    game.Highscore = 45;
    game.MemoryListAccuracies = {0.8f, 0.5f, 1.0f};
    game.MemoryListResponseTimes = {3.25f, 7.5f};
    game.MatchingAccuracies = {0.75f};
    game.MatchingTimings = {41.5f, 38.0f};
    game.MatchingLevelsUnlocked = {true, true, false};
    return game;
}
} // namespace

using GameDataTest = RecordFilesFixture;

TEST_F(GameDataTest, TheDefaultRecordIsLevelOneWithNothingDue)
{
    EXPECT_EQ(GameData::CurrentData.Level, 1);
    EXPECT_EQ(GameData::GetRequiredXP(), 100);
    EXPECT_EQ(GameData::GetRemainingXP(), 100);
    EXPECT_FALSE(GameData::CanLevelUp());
}

TEST_F(GameDataTest, LevelUpCarriesTheExcessXPOverAndRaisesXPLevelXP)
{
    GameData::IncreaseXP(250);
    EXPECT_EQ(GameData::CurrentData.XP, 250);
    EXPECT_TRUE(GameData::CanLevelUp());
    EXPECT_EQ(GameData::GetRemainingXP(), -150);
    ProgressEvents events;

    // The 250 XP pay the 100 of level 1 and leave 150, which is not enough for level 2. XP is
    // raised on both sides of Level, so an XP listener runs twice for one level-up.
    GameData::LevelUp();

    EXPECT_EQ(GameData::CurrentData.Level, 2);
    EXPECT_EQ(GameData::CurrentData.XP, 150);
    EXPECT_EQ(events.Raised, (std::vector<std::string>{"XP", "Level", "XP"}));
    EXPECT_FALSE(GameData::CanLevelUp());
    EXPECT_EQ(DataManager::GetObjectFromJSON<Data::Game>(PROGRESS)->Level, 2);
}

TEST_F(GameDataTest, CountersAreBounded)
{
    // One operation on a fresh record and the value it should leave. StartMoney is written
    // straight into the record, so a case does not depend on the setters to reach its starting
    // point.
    struct Case
    {
        const char* Name;
        int StartMoney;
        std::function<void()> Operation;
        std::function<int()> Read;
        int Expected;
    };
    const int intMax = std::numeric_limits<int>::max();
    const int intMin = std::numeric_limits<int>::min();
    // Results outside a bound stop at it instead of wrapping: 999990 + 100 gives 999999 and 20 -
    // 30 gives 0. Subtracting the lowest int from 20 would be 2147483668, more than an int holds,
    // and it also ends at 999999. Level has no bound, so -3 stays.
    const std::vector<Case> cases = {
        {"SetXP negative", 0, [] { GameData::SetXP(-5); }, [] { return GameData::CurrentData.XP; }, 0},
        {"IncreaseXP past the int range", 0,
         [&]
         {
             GameData::SetXP(10);
             GameData::IncreaseXP(intMax);
         },
         [] { return GameData::CurrentData.XP; }, intMax},
        {"SetMoney above the bound", 0, [] { GameData::SetMoney(Constants::MAX_MONEY + 1); },
         [] { return GameData::CurrentData.Money; }, 999999},
        {"SetMoney below the bound", 0, [] { GameData::SetMoney(-1); },
         [] { return GameData::CurrentData.Money; }, 0},
        {"AddMoney negative adds nothing", 20, [] { GameData::AddMoney(-50); },
         [] { return GameData::CurrentData.Money; }, 20},
        {"AddMoney past the bound", 999990, [] { GameData::AddMoney(100); },
         [] { return GameData::CurrentData.Money; }, 999999},
        {"MinusMoney below zero", 20, [] { GameData::MinusMoney(30); },
         [] { return GameData::CurrentData.Money; }, 0},
        {"MinusMoney of the lowest int", 20, [&] { GameData::MinusMoney(intMin); },
         [] { return GameData::CurrentData.Money; }, 999999},
        {"SetMoneyToAdd above the bound", 0, [] { GameData::SetMoneyToAdd(2000000); },
         [] { return GameData::CurrentData.MoneyToAdd; }, 999999},
        {"SetLevel is unbounded", 0, [] { GameData::SetLevel(-3); },
         [] { return GameData::CurrentData.Level; }, -3},
        {"required XP of a huge level", 0, [] { GameData::SetLevel(intMax); },
         [] { return GameData::GetRequiredXP(); }, intMax},
    };
    for (const Case& c : cases)
    {
        GameData::CurrentData = {};
        GameData::CurrentData.Money = c.StartMoney;
        c.Operation();
        EXPECT_EQ(c.Read(), c.Expected) << c.Name;
    }
}

TEST_F(GameDataTest, HasEnoughMoneyAfterReduction)
{
    GameData::SetMoney(20);
    EXPECT_FALSE(GameData::HasEnoughMoneyAfterReduction(21));
    EXPECT_TRUE(GameData::HasEnoughMoneyAfterReduction(20));
    // 20 minus the lowest int is 2147483668. Worked out in int it would overflow, so the answer
    // must not depend on a plain int subtraction.
    EXPECT_TRUE(GameData::HasEnoughMoneyAfterReduction(std::numeric_limits<int>::min()));
}

TEST_F(GameDataTest, ARewardAboveTheHighscoreRaisesItFirst)
{
    GameData::SetHighscore(35);
    ProgressEvents events;

    GameData::SetMoneyToAdd(40);

    EXPECT_EQ(GameData::CurrentData.MoneyToAdd, 40);
    EXPECT_EQ(GameData::CurrentData.Highscore, 40);
    // Lifting the high score from 35 to 40 raises the Money event, ahead of MoneyAdded. The repeat
    // below sets the same 40, which is not above the high score, and raises MoneyAdded alone.
    EXPECT_EQ(events.Raised, (std::vector<std::string>{"Money", "MoneyAdded"}));
    EXPECT_EQ(DataManager::GetObjectFromJSON<Data::Game>(PROGRESS)->Highscore, 40);

    events.Raised.clear();
    GameData::SetMoneyToAdd(40);
    EXPECT_EQ(events.Raised, std::vector<std::string>{"MoneyAdded"});
    GameData::ResetMoneyToAdd();
    EXPECT_EQ(GameData::CurrentData.MoneyToAdd, 0);
    EXPECT_EQ(GameData::CurrentData.Highscore, 40);
}

TEST_F(GameDataTest, ARewardBelowTheHighscoreIsSavedOnlyWithTheNextSave)
{
    GameData::SetHighscore(100);
    int writes = 0;
    // Counting starts here so that whatever SetHighscore writes is left out.
    CountWrites(writes);

    GameData::SetMoneyToAdd(30);
    // A reward below the high score changes the record in memory without a write. SetMoney then
    // writes the whole record, and the waiting 30 goes out with it.
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(DataManager::GetObjectFromJSON<Data::Game>(PROGRESS)->MoneyToAdd, 0);

    GameData::SetMoney(5);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(DataManager::GetObjectFromJSON<Data::Game>(PROGRESS)->MoneyToAdd, 30);
}

TEST_F(GameDataTest, HistoryAppendsAreBoundedAndRaiseTheirEvents)
{
    ProgressEvents events;
    // Despite its name this call appends to MemoryListAccuracies. It keeps values within 0 to 1,
    // so 1.3 becomes 1 and -0.2 becomes 0, while AddMatchingAccuracy does not stop at 1 and stores
    // 1.3 as it is.
    GameData::AddMemoryListResponseTimeAccuracy(1.3f);
    GameData::AddMemoryListResponseTimeAccuracy(-0.2f);
    GameData::AddMemoryListResponseTime(-1.0f);
    GameData::AddMatchingAccuracy(1.3f);
    GameData::AddMatchingTiming(-2.0f);

    EXPECT_EQ(GameData::CurrentData.MemoryListAccuracies, (std::vector<float>{1.0f, 0.0f}));
    EXPECT_EQ(GameData::CurrentData.MemoryListResponseTimes, std::vector<float>{0.0f});
    EXPECT_EQ(GameData::CurrentData.MatchingAccuracies, std::vector<float>{1.3f});
    EXPECT_EQ(GameData::CurrentData.MatchingTimings, std::vector<float>{0.0f});
    EXPECT_EQ(events.Raised,
              (std::vector<std::string>{"MemoryListAccuracy", "MemoryListAccuracy", "MemoryListResponseTime",
                                        "MatchingAccuracy", "MatchingTiming"}));
    EXPECT_EQ(Fingerprint(*DataManager::GetObjectFromJSON<Data::Game>(PROGRESS)),
              Fingerprint(GameData::CurrentData));
}

TEST_F(GameDataTest, AveragesAreTheMeansOfTheWholeHistories)
{
    // The mean of an empty history is NaN, not 0, so code that uses an average has to test for it.
    // NaN equals nothing, itself included, hence isnan.
    EXPECT_TRUE(std::isnan(GameData::GetAverageMatchingAccuracy()));
    EXPECT_TRUE(std::isnan(GameData::GetAverageMemoryListAccuracy()));
    GameData::AddMatchingAccuracy(0.5f);
    GameData::AddMatchingAccuracy(1.0f);
    GameData::AddMemoryListResponseTime(2.0f);
    EXPECT_FLOAT_EQ(GameData::GetAverageMatchingAccuracy(), 0.75f);
    EXPECT_FLOAT_EQ(GameData::GetAverageMemoryListResponseTime(), 2.0f);
    EXPECT_TRUE(std::isnan(GameData::GetAverageMatchingTiming()));
}

TEST_F(GameDataTest, LoadingAppliesEveryValueInOrderAndWritesTheFileOnce)
{
    DataManager::OverwriteJSON(StoredProgress(), PROGRESS);
    ProgressEvents events;
    int writes = 0;
    CountWrites(writes);

    GameData::Load();

    // The histories raise one event per value: three accuracies, two response times, two timings
    // and one matching accuracy, with the timings ahead of the matching accuracy. One of the two
    // Money events comes from the high score. MoneyAdded is absent because the stored reward is
    // dropped, which is why MoneyToAdd is expected as 0.
    EXPECT_EQ(events.Raised, (std::vector<std::string>{
                                 "XP", "Level", "Money", "Money", "MemoryListAccuracy", "MemoryListAccuracy",
                                 "MemoryListAccuracy", "MemoryListResponseTime", "MemoryListResponseTime",
                                 "MatchingTiming", "MatchingTiming", "MatchingAccuracy"}));
    Data::Game expected = StoredProgress();
    expected.MoneyToAdd = 0;
    EXPECT_EQ(Fingerprint(GameData::CurrentData), Fingerprint(expected));
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(Fingerprint(*DataManager::GetObjectFromJSON<Data::Game>(PROGRESS)), Fingerprint(expected));
}

TEST_F(GameDataTest, LoadingAppliesTheBoundsOfTheOperations)
{
    WriteText(
        PROGRESS,
        R"({"XP": -4, "Money": 5000000, "MemoryListAccuracies": [1.5, null], "MatchingTimings": [-3]})");

    GameData::Load();

    EXPECT_EQ(GameData::CurrentData.XP, 0);
    EXPECT_EQ(GameData::CurrentData.Money, 999999);
    // A null is no result: it is left out rather than turning every later average into NaN.
    EXPECT_EQ(GameData::CurrentData.MemoryListAccuracies, std::vector<float>{1.0f});
    EXPECT_EQ(GameData::CurrentData.MatchingTimings, std::vector<float>{0.0f});
}

TEST_F(GameDataTest, NoStoredProgressLeavesTheDefaultsAndWritesNothing)
{
    WriteText(PROGRESS, "");
    ProgressEvents events;

    GameData::Load();

    EXPECT_TRUE(events.Raised.empty());
    // The file is still empty after the load, so not even the defaults were written.
    EXPECT_EQ(ReadText(PROGRESS), "");
    EXPECT_EQ(Fingerprint(GameData::CurrentData), Fingerprint(Data::Game{}));
}

TEST_F(GameDataTest, AListenerThatSavesDuringTheLoadIsWrittenWithTheRestAtTheEnd)
{
    DataManager::OverwriteJSON(StoredProgress(), PROGRESS);
    // The level is applied before the high score. The listener's 1000 therefore raises the high
    // score first, and the load then puts the stored 45 over it, while the reward of 1000 stays
    // since the load sets none after that point.
    GameData::OnPlayerLevelChanged.AddListener([] { GameData::SetMoneyToAdd(1000); });
    int writes = 0;
    CountWrites(writes);

    GameData::Load();

    EXPECT_EQ(writes, 1);
    const auto saved = DataManager::GetObjectFromJSON<Data::Game>(PROGRESS);
    EXPECT_EQ(saved->Highscore, 45);
    EXPECT_EQ(saved->MoneyToAdd, 1000);
}

TEST_F(GameDataTest, TheLoaderReadsTheProgressBeforeTheProfile)
{
    DataManager::OverwriteJSON(StoredProgress(), PROGRESS);
    Data::Player player;
    player.Name = "Ana";
    DataManager::OverwriteJSON(player, Constants::FILE_NAME_PLAYERDATA);
    std::vector<std::string> order;
    GameData::OnPlayerXPChanged.AddListener([&] { order.push_back("progress"); });
    PlayerData::OnPlayerNameChanged.AddListener([&] { order.push_back("profile"); });

    DataLoader::LoadOnce();
    // The second call must do nothing: loading again would add further entries to order and could
    // double the three accuracies.
    DataLoader::LoadOnce();

    EXPECT_EQ(order, (std::vector<std::string>{"progress", "profile"}));
    EXPECT_EQ(GameData::CurrentData.MemoryListAccuracies.size(), 3u);
}

// A full disk during the load's write neither stops the start nor loses the write: it waits and goes
// through once the disk takes it, without the histories added twice.
TEST_F(GameDataTest, ALoadWhoseFinalWriteFailsStillLoadsAndWritesLater)
{
    WriteText(Constants::FILE_NAME_GAMEDATA, R"({"Level": 3, "MemoryListAccuracies": [0.8, 0.5, 1.0],
                                                 "MatchingTimings": [41.5, 38.0]})");
    // Failing the Rename step keeps the new text from taking the file's place. The injector is
    // removed before WaitForSaves, or the waiting save would meet the same fault again.
    TextFile::SetFaultInjector([](TextFile::eStep inStep) { return inStep == TextFile::eStep::Rename; });
    DataLoader::LoadOnce();
    TextFile::SetFaultInjector(nullptr);
    EXPECT_TRUE(DataLoader::Loaded);
    EXPECT_TRUE(DataManager::HasWaitingSaves());

    DataManager::WaitForSaves();

    EXPECT_FALSE(DataManager::HasWaitingSaves());
    EXPECT_EQ(GameData::CurrentData.MemoryListAccuracies, (std::vector<float>{0.8f, 0.5f, 1.0f}));
    EXPECT_EQ(GameData::CurrentData.MatchingTimings, (std::vector<float>{41.5f, 38.0f}));
    const auto stored = DataManager::GetObjectFromJSON<Data::Game>(Constants::FILE_NAME_GAMEDATA);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(Fingerprint(*stored), Fingerprint(GameData::CurrentData));
}

TEST_F(GameDataTest, AProgressLoadThatFailsStillLoadsTheProfile)
{
    DataManager::OverwriteJSON(StoredProgress(), PROGRESS);
    Data::Player player;
    player.FakeGUID = "0123456789abcdef0123456789abcdef";
    player.FirstStart = false;
    DataManager::OverwriteJSON(player, Constants::FILE_NAME_PLAYERDATA);
    // The progress load fails: its file cannot be read.
    WriteText(PROGRESS, "{\"Level\": ");

    // The progress is read first, so this checks that its failure does not end the loading before
    // the profile's turn.
    DataLoader::LoadOnce();

    EXPECT_TRUE(DataLoader::Loaded);
    EXPECT_FALSE(PlayerData::CurrentData.FirstStart);
    EXPECT_EQ(PlayerData::CurrentData.FakeGUID, player.FakeGUID);
}
