/*
 * Exercises DataManager's JSON record files: appending to a list, overwriting and reading a single
 * record, deleting, and what happens with missing, empty, damaged or half-written files. Records
 * go out through AddToJSON or OverwriteJSON and come back as optionals, where no value means that
 * there was nothing readable. Records are mostly compared by their Fingerprint text. The
 * interruption tests share the static fault injector of TextFile, which they must take out again
 * before reading the result.
 */
#include "game/profile/DataManager.h"
#include "RecordFilesFixture.h"
#include "engine/core/LogCapture.h"

#include <nlohmann/json.hpp>

namespace
{
constexpr const char* LIST_FILE = "/MemoryListPacketData.json";
constexpr const char* RECORD_FILE = "/GameData.json";

// A minimal list record. It has no operator==, which is why the tests compare fingerprints, and
// its default member values are what a record read without those fields ends up with.
struct Entry
{
    std::string Word;
    int Number = 0;
    float Share = 0.0f;

    template <class Self, class Visit> static void VisitFields(Self& inSelf, Visit&& inVisit)
    {
        inVisit("Word", inSelf.Word);
        inVisit("Number", inSelf.Number);
        inVisit("Share", inSelf.Share);
    }
};

// Dividing by 7 gives fractions such as 1/7 that a float cannot hold exactly, so digits lost in
// the JSON text can show up in the comparison.
Entry MakeEntry(int inNumber)
{
    return {"word" + std::to_string(inNumber), inNumber, static_cast<float>(inNumber) / 7.0f};
}

std::vector<std::string> Fingerprints(const std::vector<Entry>& inEntries)
{
    std::vector<std::string> result;
    for (const Entry& entry : inEntries)
    {
        result.push_back(Fingerprint(entry));
    }
    return result;
}

std::vector<Entry> MakeEntries(int inCount)
{
    std::vector<Entry> entries;
    for (int i = 0; i < inCount; ++i)
    {
        entries.push_back(MakeEntry(i));
    }
    return entries;
}
} // namespace

using DataManagerTest = RecordFilesFixture;

TEST_F(DataManagerTest, AppendingToAMissingListCreatesAListOfOne)
{
    DataManager::AddToJSON(MakeEntry(1), LIST_FILE);

    const auto json = nlohmann::json::parse(ReadText(LIST_FILE));
    ASSERT_TRUE(json.is_object());
    ASSERT_EQ(json.size(), 1u);
    ASSERT_EQ(json["Items"].size(), 1u);
    EXPECT_EQ(json["Items"][0]["Word"], "word1");
}

TEST_F(DataManagerTest, AppendingKeepsTheRecordsInOrderAndAddsTheNewOneLast)
{
    const std::vector<Entry> entries = MakeEntries(6);
    for (const Entry& entry : entries)
    {
        DataManager::AddToJSON(entry, LIST_FILE);
    }
    const auto readBack = DataManager::GetObjectsFromJSON<Entry>(LIST_FILE);
    ASSERT_TRUE(readBack.has_value());
    EXPECT_EQ(Fingerprints(*readBack), Fingerprints(entries));
}

TEST_F(DataManagerTest, RepeatedAppendsWriteWhatAWholeRewriteWould)
{
    const std::vector<Entry> entries = MakeEntries(5);
    for (const Entry& entry : entries)
    {
        DataManager::AddToJSON(entry, LIST_FILE);
    }
    // Compares the raw text, not the parsed records, so separators and layout after five single
    // appends also have to match one write of all five.
    EXPECT_EQ(ReadText(LIST_FILE), JSONUtils::ToJSON(entries, true));
}

TEST_F(DataManagerTest, AListReplacedByAnotherWriterIsReadAgainBeforeAppending)
{
    DataManager::AddToJSON(MakeEntry(0), LIST_FILE);
    DataManager::AddToJSON(MakeEntry(1), LIST_FILE);
    // Another program puts a different list in place, by rename as a careful writer does.
    TextFile::WriteAtomically(PathOf(LIST_FILE), JSONUtils::ToJSON(MakeEntry(7), false));

    DataManager::AddToJSON(MakeEntry(2), LIST_FILE);

    // Records 0 and 1 must not come back: an append that relied on what it remembered of its own
    // last write could bring them back or damage the other writer's list.
    EXPECT_EQ(Fingerprints(*DataManager::GetObjectsFromJSON<Entry>(LIST_FILE)),
              Fingerprints({MakeEntry(7), MakeEntry(2)}));
}

TEST_F(DataManagerTest, AListCutShortInPlaceIsMovedAsideAndItsWholeRecordsAreCarried)
{
    for (const Entry& entry : MakeEntries(4))
    {
        DataManager::AddToJSON(entry, LIST_FILE);
    }
    const std::string text = ReadText(LIST_FILE);
    // Cut inside the third record, in place, as a write without the atomic rename could leave it.
    const std::size_t cut = text.find("word2") + 2;
    {
        // Adding in to the open mode keeps ofstream from emptying the file, so the same file is
        // written over rather than replaced. The old tail survives this, and resize_file then cuts
        // it off.
        std::ofstream inPlace(PathOf(LIST_FILE), std::ios::binary | std::ios::in);
        inPlace << text.substr(0, cut);
    }
    std::filesystem::resize_file(PathOf(LIST_FILE), cut);

    // An append only looks at the list's end; the list's reader finds the damage.
    DataManager::GetObjectsFromJSON<Entry>(LIST_FILE);
    DataManager::AddToJSON(MakeEntry(9), LIST_FILE);

    EXPECT_EQ(FilesStartingWith(LIST_FILE).size(), 1u);
    EXPECT_EQ(Fingerprints(*DataManager::GetObjectsFromJSON<Entry>(LIST_FILE)),
              Fingerprints({MakeEntry(0), MakeEntry(1), MakeEntry(9)}));
}

TEST_F(DataManagerTest, AnOverwrittenRecordReadsBackBitForBit)
{
    Data::Game game;
    game.XP = 42;
    game.MemoryListAccuracies = {0.8f, 1.0f / 3.0f, 0.0f};
    game.MatchingTimings = {12.345678f};
    game.MatchingLevelsUnlocked = {true, false, true};
    DataManager::OverwriteJSON(game, RECORD_FILE);

    const auto readBack = DataManager::GetObjectFromJSON<Data::Game>(RECORD_FILE);
    ASSERT_TRUE(readBack.has_value());
    EXPECT_EQ(Fingerprint(*readBack), Fingerprint(game));
}

TEST_F(DataManagerTest, AMissingOrEmptyFileReadsAsNone)
{
    EXPECT_FALSE(DataManager::GetObjectFromJSON<Data::Game>(RECORD_FILE).has_value());
    EXPECT_FALSE(DataManager::GetObjectsFromJSON<Entry>(LIST_FILE).has_value());

    WriteText(RECORD_FILE, "");
    WriteText(LIST_FILE, "");
    EXPECT_FALSE(DataManager::GetObjectFromJSON<Data::Game>(RECORD_FILE).has_value());
    EXPECT_FALSE(DataManager::GetObjectsFromJSON<Entry>(LIST_FILE).has_value());

    // An empty file is treated like a missing one, not like a damaged one: the append starts a
    // list in it and nothing is set aside. FilesStartingWith leaves out the file of exactly that
    // name, or the last check would find the list itself.
    DataManager::AddToJSON(MakeEntry(3), LIST_FILE);
    EXPECT_EQ(DataManager::GetObjectsFromJSON<Entry>(LIST_FILE)->size(), 1u);
    EXPECT_TRUE(FilesStartingWith(LIST_FILE).empty());
}

TEST_F(DataManagerTest, AnEmptyItemsArrayReadsAsAnEmptyList)
{
    WriteText(LIST_FILE, R"({ "Items": [] })");
    const auto readBack = DataManager::GetObjectsFromJSON<Entry>(LIST_FILE);
    // An empty array is a valid list: the optional holds a vector without elements, unlike the
    // missing or zero-length file, which gives an optional without a value.
    ASSERT_TRUE(readBack.has_value());
    EXPECT_TRUE(readBack->empty());
}

// Contents that exist but cannot be read as the record.
class UnreadableFileTest : public RecordFilesFixture, public ::testing::WithParamInterface<std::string>
{
};

TEST_P(UnreadableFileTest, ReadingMovesTheFileAsideAndLogsBothNames)
{
    WriteText(RECORD_FILE, GetParam());
    LogCapture log;

    EXPECT_FALSE(DataManager::GetObjectFromJSON<Data::Game>(RECORD_FILE).has_value());

    EXPECT_FALSE(Exists(RECORD_FILE));
    const auto aside = FilesStartingWith(RECORD_FILE);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(aside[0].find("/GameData.json.unreadable-"), std::string::npos);
    std::ifstream kept(aside[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), GetParam());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].Level, eLogLevel::Error);
    EXPECT_NE(log.Lines()[0].Text.find(PathOf(RECORD_FILE)), std::string::npos);
    EXPECT_NE(log.Lines()[0].Text.find(aside[0]), std::string::npos);
}

TEST_P(UnreadableFileTest, AppendingKeepsTheOldFileAsideAndStartsANewListWithTheWholeRecordsBefore)
{
    WriteText(LIST_FILE, GetParam());

    DataManager::AddToJSON(MakeEntry(9), LIST_FILE);

    ASSERT_EQ(FilesStartingWith(LIST_FILE).size(), 1u);
    const auto readBack = DataManager::GetObjectsFromJSON<Entry>(LIST_FILE);
    ASSERT_TRUE(readBack.has_value());
    std::vector<Entry> expected;
    // Of the contents, just the one cut off after its first record has a whole record to carry
    // over. Number and Share are not in the text, so they keep their defaults of 0.
    if (GetParam().starts_with(R"({ "Items": [ { "Word": "a" })"))
    {
        expected.push_back(Entry{"a"});
    }
    expected.push_back(MakeEntry(9));
    EXPECT_EQ(Fingerprints(*readBack), Fingerprints(expected));
}

// Both tests run on each text, once read as a Data::Game and once as a list of Entry, so the last
// two are wrong for both: "many" and "one" stand where numbers belong, and 5 stands where the
// arrays belong.
INSTANTIATE_TEST_SUITE_P(Contents, UnreadableFileTest,
                         ::testing::Values("{ \"Items\": [ { \"Word\": \"a\" }", "garbage", "[]", "\"text\"",
                                           R"({"XP": "many", "Items": [{"Number": "one"}]})",
                                           R"({"Items": 5, "MatchingTimings": 5})"));

TEST_F(DataManagerTest, DeletingLogsTheFileNameAsPassed)
{
    LogCapture log;
    DataManager::DeleteFile(RECORD_FILE);
    EXPECT_TRUE(log.Contains(eLogLevel::Info, "/GameData.json NOT FOUND"));

    DataManager::OverwriteJSON(Data::Game{}, RECORD_FILE);
    DataManager::DeleteFile(RECORD_FILE);
    EXPECT_TRUE(log.Contains(eLogLevel::Info, "DELETED /GameData.json"));
    EXPECT_FALSE(Exists(RECORD_FILE));
}

// A write killed at I/O step N, for N = 1, 2, ... until the write goes through: after each, the file holds
// wholly the old content or wholly the new, and the next write still keeps every record.
TEST_F(DataManagerTest, AnAppendInterruptedAtAnyStepLeavesTheOldListOrTheNewOne)
{
    const std::vector<Entry> old = MakeEntries(4);
    for (const Entry& entry : old)
    {
        DataManager::AddToJSON(entry, LIST_FILE);
    }
    std::vector<Entry> expected = old;
    bool completed = false;
    for (int failAt = 1; !completed; ++failAt)
    {
        ASSERT_LT(failAt, 20) << "the write never completes";
        int step = 0;
        // Returning true makes the current I/O step fail. The count starts at 0 for each attempt,
        // so attempt 3 picks the third step. The injector refers to the local step and has to be
        // removed before this pass of the loop ends.
        TextFile::SetFaultInjector([&](TextFile::eStep) { return ++step == failAt; });
        const Entry added = MakeEntry(100 + failAt);
        try
        {
            DataManager::AddToJSON(added, LIST_FILE);
            completed = true;
        }
        catch (const std::runtime_error&)
        {
        }
        TextFile::SetFaultInjector(nullptr);

        const auto readBack = DataManager::GetObjectsFromJSON<Entry>(LIST_FILE);
        ASSERT_TRUE(readBack.has_value()) << "step " << failAt;
        std::vector<Entry> withAdded = expected;
        withAdded.push_back(added);
        const auto found = Fingerprints(*readBack);
        ASSERT_TRUE(found == Fingerprints(expected) || found == Fingerprints(withAdded)) << "step " << failAt;
        // A broken-off append may still have put its record in place, so what was really found
        // becomes the starting point of the next attempt. The number 100 + failAt differs from one
        // attempt to the next, which keeps the records apart.
        expected = readBack.value();
        EXPECT_TRUE(FilesStartingWith(std::string(LIST_FILE) + ".unreadable").empty());
    }
    EXPECT_GT(expected.size(), old.size());

    DataManager::AddToJSON(MakeEntry(500), LIST_FILE);
    EXPECT_EQ(DataManager::GetObjectsFromJSON<Entry>(LIST_FILE)->size(), expected.size() + 1);
}

TEST_F(DataManagerTest, AnOverwriteInterruptedAtAnyStepLeavesTheOldRecordOrTheNewOne)
{
    Data::Game oldRecord;
    oldRecord.XP = 1;
    DataManager::OverwriteJSON(oldRecord, RECORD_FILE);
    Data::Game newRecord;
    newRecord.XP = 2;
    // The records differ in two fields, so a file mixing old and new values would match neither
    // fingerprint.
    newRecord.MatchingAccuracies = {0.5f};

    bool completed = false;
    for (int failAt = 1; !completed; ++failAt)
    {
        ASSERT_LT(failAt, 20) << "the write never completes";
        int step = 0;
        TextFile::SetFaultInjector([&](TextFile::eStep) { return ++step == failAt; });
        try
        {
            DataManager::OverwriteJSON(newRecord, RECORD_FILE);
            completed = true;
        }
        catch (const std::runtime_error&)
        {
        }
        TextFile::SetFaultInjector(nullptr);

        const auto readBack = DataManager::GetObjectFromJSON<Data::Game>(RECORD_FILE);
        ASSERT_TRUE(readBack.has_value()) << "step " << failAt;
        const std::string found = Fingerprint(*readBack);
        EXPECT_TRUE(found == Fingerprint(oldRecord) || found == Fingerprint(newRecord)) << "step " << failAt;
        // Once the call has returned without throwing, the old record is no longer acceptable.
        if (completed)
        {
            EXPECT_EQ(found, Fingerprint(newRecord));
        }
    }
}
