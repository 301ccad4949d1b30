#include "RecordFilesFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SaveQueue.h"
#include "engine/platform/FolderLock.h"
#include "game/profile/DataManager.h"
#include "tests/engine/core/ChildProcess.h"

#include <csignal>
#include <numeric>
#include <sys/wait.h>

// The save path: appends in place, saves that wait for room on the disk, a round's record and progress
// saved together, the folder lock.
namespace
{
constexpr const char* LIST_FILE = "/MatchingPacketData.json";
const std::string PROGRESS = Constants::FILE_NAME_GAMEDATA;
constexpr int XP_PER_ROUND = 10;
constexpr int DIAMONDS_PER_ROUND = 5;

struct Entry
{
    int Number = 0;
    std::string Words;

    template <class Self, class Visit> static void VisitFields(Self& inSelf, Visit&& inVisit)
    {
        inVisit("Number", inSelf.Number);
        inVisit("Words", inSelf.Words);
    }
};

std::vector<int> Numbers(const std::optional<std::vector<Entry>>& inEntries)
{
    std::vector<int> numbers;
    for (const Entry& entry : inEntries.value_or(std::vector<Entry>{}))
    {
        numbers.push_back(entry.Number);
    }
    return numbers;
}

// A round as the tasks save it: its record, then the statistics and the reward it earns.
void PlayRound(int inNumber)
{
    DataManager::SaveTogether(
        [&]
        {
            DataManager::AddToJSON(Entry{inNumber, "apple, pear"}, LIST_FILE);
            GameData::AddMatchingAccuracy(0.5f);
            GameData::AddMatchingTiming(12.0f);
            GameData::IncreaseXP(XP_PER_ROUND);
            GameData::AddMoney(DIAMONDS_PER_ROUND);
        });
}

// Ends the child process, as a kill would, just before its write step number inStep (counted from 1).
void DieBeforeStep(int inStep)
{
    auto steps = std::make_shared<int>(0);
    TextFile::SetFaultInjector(
        [steps, inStep](TextFile::eStep)
        {
            if (++*steps == inStep)
            {
                ::_exit(0);
            }
            return false;
        });
}

// Runs inBody in a child and reports whether the child died at the injected step (true) or ran through.
bool DiedInChild(const std::function<void()>& inBody)
{
    const pid_t child = ::fork();
    if (child == 0)
    {
        inBody();
        TextFile::SetFaultInjector(nullptr);
        ::_exit(3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
} // namespace

class SavePathTest : public RecordFilesFixture
{
protected:
    void TearDown() override
    {
        SaveQueue::RunInBackground(false);
        DataManager::WaitForSaves();
        RecordFilesFixture::TearDown();
    }
};

// A list written by an earlier build grows in place: the earlier text stays byte for byte, the new record
// follows, and the file reads as the Part's list.
TEST_F(SavePathTest, AnAppendKeepsTheListsTextAndAddsTheRecordAtItsEnd)
{
    const std::vector<Entry> earlier{{1, "a"}, {2, "b"}};
    WriteText(LIST_FILE, JSONUtils::ToJSON(earlier, true));
    const std::string before = ReadText(LIST_FILE);

    DataManager::AddToJSON(Entry{3, "c"}, LIST_FILE);

    const std::string after = ReadText(LIST_FILE);
    EXPECT_EQ(after.substr(0, before.size() - JSONUtils::LIST_END.size()),
              before.substr(0, before.size() - JSONUtils::LIST_END.size()));
    EXPECT_EQ(after, JSONUtils::ToJSON(std::vector<Entry>{{1, "a"}, {2, "b"}, {3, "c"}}, true));
}

// Whatever part of an append reached the disk before a crash, the next start keeps every earlier record and
// the list reads again; the record itself is there whole or not at all.
TEST_F(SavePathTest, AnAppendCutShortAtAnyByteIsRepairedAtTheNextStart)
{
    const std::string before = JSONUtils::ToJSON(std::vector<Entry>{{1, "a"}, {2, "b"}}, true);
    const std::string inserted = std::string(JSONUtils::ITEM_SEPARATOR) +
                                 JSONUtils::ItemToJSON(Entry{3, "c"}) + std::string(JSONUtils::LIST_END);
    const std::size_t tailAt = before.size() - JSONUtils::LIST_END.size();
    for (std::size_t written = 0; written <= inserted.size(); ++written)
    {
        SetUp();
        SCOPED_TRACE("bytes written: " + std::to_string(written));
        std::string torn = before.substr(0, tailAt) + inserted.substr(0, written);
        if (torn.size() < before.size())
        {
            torn += before.substr(torn.size());
        }
        WriteText(LIST_FILE, torn);

        DataLoader::Load();

        const std::vector<int> numbers = Numbers(DataManager::GetObjectsFromJSON<Entry>(LIST_FILE));
        const bool whole = written + JSONUtils::LIST_END.size() >= inserted.size();
        EXPECT_EQ(numbers, whole ? std::vector<int>({1, 2, 3}) : std::vector<int>({1, 2}));
        EXPECT_TRUE(JSONUtils::FromJSON<Entry>(ReadText(LIST_FILE)).has_value());
    }
}

// A kill before each step of an append: the list is always readable with every earlier record, and the new
// one once its write has been made (a kill leaves what was written to the file).
TEST_F(SavePathTest, AKillAtEachStepOfAnAppendLosesNoEarlierRecord)
{
    bool died = true;
    for (int step = 1; died; ++step)
    {
        SetUp();
        SCOPED_TRACE("killed before step " + std::to_string(step));
        DataManager::AddToJSON(Entry{1, "a"}, LIST_FILE);
        DataManager::AddToJSON(Entry{2, "b"}, LIST_FILE);

        died = DiedInChild(
            [&]
            {
                DieBeforeStep(step);
                DataManager::AddToJSON(Entry{3, "c"}, LIST_FILE);
            });
        DataLoader::Load();

        std::vector<int> numbers = Numbers(DataManager::GetObjectsFromJSON<Entry>(LIST_FILE));
        if (died && numbers.size() == 2)
        {
            numbers.push_back(3);
        }
        EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
    }
}

// A kill before every write of a round, thirty rounds in a row: after each start the progress counts
// exactly the records in the list, with their experience and their diamonds.
TEST_F(SavePathTest, AKillAfterEveryWriteOfARoundLeavesRecordsAndProgressAgreeing)
{
    int played = 0;
    for (int round = 0; round < 30; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        const int step = 1 + round % 16;
        const bool died = DiedInChild(
            [&]
            {
                DataLoader::Load();
                DieBeforeStep(step);
                PlayRound(round);
            });
        GameData::CurrentData = {};
        DataLoader::Load();

        const std::vector<int> numbers = Numbers(DataManager::GetObjectsFromJSON<Entry>(LIST_FILE));
        const auto count = numbers.size();
        played += died ? 0 : 1;
        EXPECT_GE(static_cast<int>(count), played);
        const Data::Game& progress = GameData::CurrentData;
        EXPECT_EQ(progress.MatchingAccuracies.size(), count);
        EXPECT_EQ(progress.MatchingTimings.size(), count);
        EXPECT_EQ(progress.XP, static_cast<int>(count) * XP_PER_ROUND);
        EXPECT_EQ(progress.Money, static_cast<int>(count) * DIAMONDS_PER_ROUND);
        EXPECT_FALSE(Exists("/SaveJournal.txt"));
    }
}

// A full disk: nothing is thrown at the game, the record waits in memory (and is read with the list), the
// game is told once, and the next save that can write puts everything on disk in order.
TEST_F(SavePathTest, AFailedSaveWaitsInMemoryAndIsWrittenByTheNextSave)
{
    DataManager::AddToJSON(Entry{1, "a"}, LIST_FILE);
    TextFile::SetFaultInjector([](TextFile::eStep) { return true; });
    LogCapture log;

    EXPECT_NO_THROW(DataManager::AddToJSON(Entry{2, "b"}, LIST_FILE));
    EXPECT_NO_THROW(GameData::AddMatchingTiming(3.0f));

    EXPECT_TRUE(DataManager::HasWaitingSaves());
    const std::optional<std::string> failure = DataManager::TakeSaveFailure();
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find(PathOf(LIST_FILE)), std::string::npos);
    EXPECT_EQ(DataManager::TakeSaveFailure(), std::nullopt);
    EXPECT_TRUE(log.ContainsSubstring("kept in memory"));
    EXPECT_EQ(Numbers(DataManager::GetObjectsFromJSON<Entry>(LIST_FILE)), (std::vector<int>{1, 2}));

    TextFile::SetFaultInjector(nullptr);
    DataManager::AddToJSON(Entry{3, "c"}, LIST_FILE);

    EXPECT_FALSE(DataManager::HasWaitingSaves());
    EXPECT_EQ(Numbers(JSONUtils::FromJSON<Entry>(ReadText(LIST_FILE))), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(JSONUtils::RecordFromJSON<Data::Game>(ReadText(PROGRESS)).MatchingTimings,
              std::vector<float>{3.0f});
}

// On the save thread the caller never waits, the saves keep their order, and a reader sees them all.
TEST_F(SavePathTest, SavesInTheBackgroundKeepTheirOrder)
{
    SaveQueue::RunInBackground(true);
    for (int i = 0; i < 50; ++i)
    {
        DataManager::AddToJSON(Entry{i, "w"}, LIST_FILE);
        GameData::AddMatchingTiming(static_cast<float>(i));
    }

    const std::vector<int> numbers = Numbers(DataManager::GetObjectsFromJSON<Entry>(LIST_FILE));

    std::vector<int> expected(50);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(numbers, expected);
    EXPECT_EQ(DataManager::GetObjectFromJSON<Data::Game>(PROGRESS)->MatchingTimings.size(), 50u);
}

// A second game on the folder is refused while the first runs; the tools' shared reads too.
TEST_F(SavePathTest, TheFolderLockKeepsASecondGameAndTheToolsOut)
{
    WriteText(LIST_FILE, "{}");
    auto game = FolderLock::TryTake(Folder(), FolderLock::eMode::Exclusive);
    ASSERT_TRUE(game);

    const std::string whileHeld = RunInChildProcess(
        [&]() -> std::string
        {
            if (FolderLock::TryTake(Folder(), FolderLock::eMode::Exclusive))
            {
                return "a second game took the folder";
            }
            try
            {
                FolderLock::ReadShared(PathOf(LIST_FILE));
                return "a tool read the folder while the game held it";
            }
            catch (const std::runtime_error& error)
            {
                return std::string(error.what()).find(Folder() + " is in use by the game") == 0
                           ? ""
                           : error.what();
            }
        });
    EXPECT_EQ(whileHeld, "");

    game.reset();
    EXPECT_TRUE(FolderLock::TryTake(Folder(), FolderLock::eMode::Shared));
    EXPECT_EQ(FolderLock::ReadShared(PathOf(LIST_FILE)), "{}");
}
