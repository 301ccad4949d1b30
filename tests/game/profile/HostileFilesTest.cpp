/*
 * Writes damaged, oversized or hand-edited record files to disk, has the profile code read them,
 * and checks what ends up in memory, on disk and in the log. Lists go through DataManager, which
 * carries the whole records before the damage into a new file. The profile and the progress go
 * through DataLoader::LoadOnce, which fills PlayerData::CurrentData and GameData::CurrentData. A
 * single value that does not fit costs a field or an entry, while a file that is no record is set
 * aside. Those stores outlive a case, so the loops over case tables call SetUp() before each load.
 */
#include "RecordFilesFixture.h"
#include "engine/core/LogCapture.h"
#include "game/profile/DataManager.h"

#include <functional>
#include <utility>

// Record files as a hostile or unlucky user could leave them: each is set aside or bounded, with a short
// message, and never crashes or hangs the game.
namespace
{
constexpr const char* LIST_FILE = "/MatchingPacketData.json";
const std::string PROFILE = Constants::FILE_NAME_PLAYERDATA;
const std::string PROGRESS = Constants::FILE_NAME_GAMEDATA;
// Every bracket is closed, so depth is the only thing wrong with this text. It is far beyond the
// limit of 64 levels named in the expected messages.
const std::string DEEP = std::string(100000, '[') + std::string(100000, ']');

// A record of the deepest form the files use: list, record, turns, turn.
struct Turn
{
    std::string Selection;
    bool Match = false;

    // Self is deduced as const or non-const, so one list of fields can serve both writing and
    // reading. The names given here are the JSON keys that the damage cases below search for.
    template <class Self, class Visit> static void VisitFields(Self& inSelf, Visit&& inVisit)
    {
        inVisit("Selection", inSelf.Selection);
        inVisit("Match", inSelf.Match);
    }
};

struct Round
{
    int Number = 0;
    std::vector<Turn> Turns;

    template <class Self, class Visit> static void VisitFields(Self& inSelf, Visit&& inVisit)
    {
        // Number has to stay the first member: Damaged() takes its key as the start of a record
        // and looks for markers only after it.
        inVisit("Number", inSelf.Number);
        inVisit("Turns", inSelf.Turns);
    }
};

Round MakeRound(int inNumber)
{
    return {inNumber, {{"1x1, 2x2", false}, {"1x2, 2x1", true}}};
}

std::vector<std::string> Numbers(const std::vector<Round>& inRounds)
{
    std::vector<std::string> numbers;
    for (const Round& round : inRounds)
    {
        // The whole round goes into the fingerprint, not just its Number, so a record carried with
        // a changed or missing turn is meant to show up as a difference.
        numbers.push_back(Fingerprint(round));
    }
    return numbers;
}

// The text of a list of rounds 0 .. inCount-1 as the game writes it.
std::string ListText(int inCount)
{
    std::vector<Round> rounds;
    for (int i = 0; i < inCount; ++i)
    {
        rounds.push_back(MakeRound(i));
    }
    return JSONUtils::ToJSON(rounds, true);
}

// The text with inReplacement put over the bytes from the first inMarker found after the start of record
// inRecord.
std::string Damaged(int inRecord, const std::string& inMarker, const std::string& inReplacement,
                    std::size_t inLength)
{
    std::string text = ListText(4);
    // The search relies on the writer putting one space after the colon. inRecord must be 0 to 3,
    // because a record that is not found gives npos and replace() then throws std::out_of_range.
    // Damaged(2, "2", ...) hits the value of Number itself, the first 2 after that key.
    const std::size_t record = text.find("\"Number\": " + std::to_string(inRecord));
    return text.replace(text.find(inMarker, record), inLength, inReplacement);
}

void ExpectShortLines(const LogCapture& inLog)
{
    for (const auto& line : inLog.Lines())
    {
        // Some inputs hold values of 100000 characters, so a message that quoted its input in full
        // would break this bound. The failure output is cut to 500 characters for the same reason.
        EXPECT_LT(line.Text.size(), 500u) << line.Text.substr(0, 500);
    }
}
} // namespace

using HostileFilesTest = RecordFilesFixture;

TEST_F(HostileFilesTest, ADamagedListIsSetAsideAndItsWholeRecordsBeforeTheDamageAreCarried)
{
    // The replacements keep the text around them intact. For "Turns", the 7 bytes of the quoted
    // key become a deep value plus a new key "x", which takes over the old turns. For "Match", the
    // 9 bytes of key, colon and space become "Match": 5, "x": so the text is still valid JSON and
    // only the shape is wrong. The cut after 5 bytes leaves "Numb without its closing quote.
    const struct
    {
        const char* Name;
        std::string Text;
        // Number of whole records before the damage, which is also the index of the damaged
        // record: damage in record 2 leaves records 0 and 1. It is 0 where the first record is hit
        // or no list can be found.
        int Carried;
        const char* Problem;
    } cases[] = {
        {"deeply nested", "{\"Items\": " + DEEP + "}", 0, "nested deeper than 64 levels"},
        {"deeply nested third record", Damaged(2, "\"Turns\"", "\"Turns\": " + DEEP + ",\"x\"", 7), 2,
         "nested deeper than 64 levels"},
        {"cut off in the second record", ListText(4).substr(0, ListText(4).find("\"Number\": 1") + 5), 1,
         "missing closing quote"},
        {"flipped byte in the third record", Damaged(2, "\": ", "\"; ", 3), 2, "syntax error"},
        {"flipped quote in the fourth record", Damaged(3, "\"Selection\"", "\"Selection#", 11), 3,
         "syntax error"},
        {"wrong shape in the second record", Damaged(1, "\"Match\": ", "\"Match\": 5, \"x\": ", 9), 1,
         "Items[1].Turns[0].Match: expected a boolean, found number 5"},
        {"number beyond a double in the first record", Damaged(0, "0", "1e400", 1), 0, "number overflow"},
        {"huge number in the third record", Damaged(2, "2", std::string(100000, '9'), 1), 2,
         "number overflow parsing '999"},
        {"not a list", "[1, 2, 3]", 0, "expected an object"},
        {"items not an array", R"({"Items": {"Number": 1}})", 0, "Items: expected an array"},
        {"garbled", "\x01\xff\xfe garbage", 0, "syntax error at byte 1"},
    };
    for (const auto& testCase : cases)
    {
        // The count of one file set aside below holds only if the file from the previous case is
        // gone, so the fixture is set up again for each case.
        SetUp();
        SCOPED_TRACE(testCase.Name);
        WriteText(LIST_FILE, testCase.Text);
        LogCapture log;

        // An append only looks at the list's end; the list's reader finds the damage.
        DataManager::GetObjectsFromJSON<Round>(LIST_FILE);
        DataManager::AddToJSON(MakeRound(9), LIST_FILE);

        const auto aside = FilesStartingWith(LIST_FILE);
        ASSERT_EQ(aside.size(), 1u);
        // The file set aside must hold the exact bytes written. With the append first, a list
        // whose end is intact would already have grown by round 9 before the reader found the
        // damage.
        EXPECT_EQ(TextFile::Read(aside[0]), testCase.Text);
        std::vector<Round> expected;
        for (int i = 0; i < testCase.Carried; ++i)
        {
            expected.push_back(MakeRound(i));
        }
        expected.push_back(MakeRound(9));
        // Carried records keep their order and the appended one comes last: two carried records
        // give rounds 0, 1 and 9.
        EXPECT_EQ(Numbers(*DataManager::GetObjectsFromJSON<Round>(LIST_FILE)), Numbers(expected));
        EXPECT_TRUE(log.ContainsSubstring(testCase.Problem));
        EXPECT_TRUE(log.ContainsSubstring("moved it to " + aside[0]));
        // The level and the wording depend on the count: nothing carried is a warning, one carried
        // is an Info line with "record", more is an Info line with "records".
        EXPECT_TRUE(testCase.Carried == 0
                        ? log.Contains(eLogLevel::Warning, "No whole record could be carried from " +
                                                               aside[0] + " into a new " + PathOf(LIST_FILE))
                        : log.Contains(eLogLevel::Info,
                                       "Carried " + std::to_string(testCase.Carried) +
                                           (testCase.Carried == 1 ? " record from " : " records from ") +
                                           aside[0] + " into a new " + PathOf(LIST_FILE)));
        ExpectShortLines(log);
    }
}

// A list read without appending carries the records too, so that they are not left behind in the file set
// aside while the next append starts an empty list.
TEST_F(HostileFilesTest, ReadingADamagedListPutsTheCarriedRecordsInItsPlace)
{
    // Dropping the last 4 characters takes away the bracket that closes the list but no part of
    // the third record, so the file is damaged although all three rounds are whole.
    WriteText(LIST_FILE, ListText(3).substr(0, ListText(3).size() - 4));

    const auto read = DataManager::GetObjectsFromJSON<Round>(LIST_FILE);

    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(Numbers(*read), Numbers({MakeRound(0), MakeRound(1), MakeRound(2)}));
    // The new file must equal, byte for byte, what the game writes for three rounds, so a later
    // read or append meets an ordinary list.
    EXPECT_EQ(ReadText(LIST_FILE), ListText(3));
    EXPECT_EQ(FilesStartingWith(LIST_FILE).size(), 1u);
}

// One member that does not fit costs only that member: the identifiers stay, so the next start does not take
// the participant for a new installation.
TEST_F(HostileFilesTest, AProfileFieldOutOfRangeIsBoundedToItsDefaultAndTheRestIsKept)
{
    const Data::Player defaults;
    const struct
    {
        const char* Member;
        // Raw JSON put in place of the stored value, so strings bring their own quotes. 4294967297
        // is 2^32 + 1: cut to 32 bits it would pass as age 1, which is why it has to be refused
        // and not narrowed.
        std::string Value;
        // The log quotes the offending value only up to 60 characters. For the Name case that is
        // the 2 characters [" and 58 times n, followed by three dots.
        std::string Problem;
        std::function<void(Data::Player&)> Bound;
    } cases[] = {
        {"DisplayLanguage", "7", "DisplayLanguage: expected a value of the enumeration, found number 7",
         [&](Data::Player& outPlayer) { outPlayer.DisplayLanguage = defaults.DisplayLanguage; }},
        {"GameLanguage", "\"Tamil\"", "GameLanguage: expected an integer, found string \"Tamil\"",
         [&](Data::Player& outPlayer) { outPlayer.GameLanguage = defaults.GameLanguage; }},
        {"Gender", "-1", "Gender: expected a value of the enumeration, found number -1",
         [&](Data::Player& outPlayer) { outPlayer.Gender = defaults.Gender; }},
        {"Age", "4294967297", "Age: expected a 32-bit integer, found number 4294967297",
         [&](Data::Player& outPlayer) { outPlayer.Age = defaults.Age; }},
        {"Age", "1.5", "Age: expected an integer, found number 1.5",
         [&](Data::Player& outPlayer) { outPlayer.Age = defaults.Age; }},
        {"FirstStart", "\"no\"", "FirstStart: expected a boolean, found string \"no\"",
         [&](Data::Player& outPlayer) { outPlayer.FirstStart = defaults.FirstStart; }},
        {"Name", "[\"" + std::string(100000, 'n') + "\"]",
         "Name: expected a string, found array [\"" + std::string(58, 'n') + "...",
         [&](Data::Player& outPlayer) { outPlayer.Name = defaults.Name; }},
    };
    for (const auto& testCase : cases)
    {
        // LoadOnce has to load again for every case, so the state left by the previous load must
        // be reset first.
        SetUp();
        SCOPED_TRACE(std::string(testCase.Member) + " " + testCase.Value.substr(0, 40));
        Data::Player stored;
        // The fields are filled with recognisable values, so that a field falling back to its
        // default by mistake differs from what was stored.
        stored.ParticipantID = "P-017";
        stored.FakeGUID = "0123456789abcdef0123456789abcdef";
        stored.Name = "Ana";
        stored.Age = 34;
        stored.Country = "Malaysia";
        stored.DisplayLanguage = eLanguage::Tamil;
        stored.GameLanguage = eLanguage::Malay;
        stored.Gender = eGender::Female;
        stored.FirstStart = false;
        std::string text = JSONUtils::RecordToJSON(stored, true);
        const std::string member = "\"" + std::string(testCase.Member) + "\": ";
        const std::size_t at = text.find(member) + member.size();
        // The old value runs up to the next comma, or to the line end for a last member without
        // one. This works only while the stored values contain no comma themselves.
        text.replace(at, text.find_first_of(",\n", at) - at, testCase.Value);
        WriteText(PROFILE, text);
        LogCapture log;

        DataLoader::LoadOnce();

        Data::Player expected = stored;
        // Only the field under test goes back to its default; the comparison then demands that all
        // the others equal what was stored.
        testCase.Bound(expected);
        EXPECT_EQ(Fingerprint(PlayerData::CurrentData), Fingerprint(expected));
        EXPECT_TRUE(FilesStartingWith(PROFILE).empty());
        // Reading the file once more must give the same bounded profile as the one in memory, so
        // the bad value does not come back through a second read.
        EXPECT_EQ(Fingerprint(*DataManager::GetObjectFromJSON<Data::Player>(PROFILE)), Fingerprint(expected));
        EXPECT_TRUE(log.Contains(eLogLevel::Warning, PathOf(PROFILE) + ": " + testCase.Problem +
                                                         "; the field keeps its default"));
        ExpectShortLines(log);
    }
}

// A hand-edited progress file: a value no play can reach costs only that field (its default) or that entry
// of a history, with a warning naming the key; every other field is kept.
TEST_F(HostileFilesTest, HandEditedProgressIsBoundedFieldByField)
{
    const struct
    {
        const char* Key;
        const char* Value;
        // The whole message after the path, ending included, because the outcome differs by row. A
        // number moves to the limit it passed, so 5000000 becomes 999999. A null entry is dropped
        // and later entries move up, and a value of the wrong type leaves the field at its
        // default.
        std::string Problem;
        std::function<void(Data::Game&)> Bound;
    } cases[] = {
        {"Level", "-3", "Level: -3 is out of range; it is bounded to 1",
         [](Data::Game& outGame) { outGame.Level = 1; }},
        {"XP", "-5", "XP: -5 is out of range; it is bounded to 0",
         [](Data::Game& outGame) { outGame.XP = 0; }},
        {"Money", "5000000", "Money: 5000000 is out of range; it is bounded to 999999",
         [](Data::Game& outGame) { outGame.Money = 999999; }},
        {"MatchingTimings", "[41.5, null, 38.0]", "MatchingTimings[1]: null is no result; it is left out",
         [](Data::Game& outGame) {
             outGame.MatchingTimings = {41.5f, 38.0f};
         }},
        {"MemoryListAccuracies", "\"high\"",
         "MemoryListAccuracies: expected an array, found string \"high\"; the field keeps its default",
         [](Data::Game& outGame) { outGame.MemoryListAccuracies.clear(); }},
    };
    for (const auto& testCase : cases)
    {
        SetUp();
        SCOPED_TRACE(testCase.Key);
        const std::vector<std::pair<std::string, std::string>> stored = {{"Level", "4"},
                                                                         {"XP", "120"},
                                                                         {"Money", "70"},
                                                                         {"Highscore", "9"},
                                                                         {"MemoryListAccuracies", "[0.5]"},
                                                                         {"MatchingTimings", "[41.5, 38.0]"}};
        std::string text = "{";
        for (const auto& [key, value] : stored)
        {
            // The text is longer than its opening brace from the second key on, which is when a
            // comma is needed. The Level case starts {"Level": -3, "XP": 120 and goes on with the
            // stored values.
            text += (text.size() > 1 ? ", \"" : "\"") + key +
                    "\": " + (key == testCase.Key ? testCase.Value : value);
        }
        WriteText(PROGRESS, text + "}");
        LogCapture log;

        DataLoader::LoadOnce();

        // Starts from the defaults, since the file names only six fields and the others must stay
        // as a new Data::Game has them.
        Data::Game expected;
        expected.Level = 4;
        expected.XP = 120;
        expected.Money = 70;
        expected.Highscore = 9;
        expected.MemoryListAccuracies = {0.5f};
        expected.MatchingTimings = {41.5f, 38.0f};
        testCase.Bound(expected);
        EXPECT_EQ(Fingerprint(GameData::CurrentData), Fingerprint(expected));
        EXPECT_TRUE(FilesStartingWith(PROGRESS).empty());
        EXPECT_TRUE(log.Contains(eLogLevel::Warning, PathOf(PROGRESS) + ": " + testCase.Problem))
            << (log.Lines().empty() ? "" : log.Lines()[0].Text);
    }
}

// A lone surrogate, or bytes that are not UTF-8, in a hand-edited profile: the text is replaced by U+FFFD
// and the profile kept, so the next start does not take the participant for a new installation.
TEST_F(HostileFilesTest, TextThatIsNotUnicodeInTheProfileIsReplacedAndTheProfileKept)
{
    const std::string replacement = "\xEF\xBF\xBD";
    const struct
    {
        const char* Name;
        std::string Written;
        // A lone surrogate escape becomes one U+FFFD, while bad raw bytes are replaced one by one,
        // so the three bytes ED A0 80 become three.
        std::string Read;
    } cases[] = {
        {"lone high surrogate", R"(A\ud800B)", "A" + replacement + "B"},
        {"lone low surrogate at the end", R"(Ana\udc00)", "Ana" + replacement},
        {"raw bytes that are not UTF-8", std::string("A\xED\xA0\x80") + "B",
         "A" + replacement + replacement + replacement + "B"},
    };
    for (const auto& testCase : cases)
    {
        SetUp();
        SCOPED_TRACE(testCase.Name);
        WriteText(PROFILE, R"({"ParticipantID": "P-017", "FakeGUID": "0123456789abcdef0123456789abcdef", )"
                           R"("Name": ")" +
                               testCase.Written +
                               R"(", "Country": "\ud83d\ude00 \\ud800", "FirstStart": false})");
        LogCapture log;

        DataLoader::LoadOnce();

        EXPECT_EQ(PlayerData::CurrentData.Name, testCase.Read);
        // The repair must leave valid text alone. The pair d83d de00 is one character, U+1F600,
        // and a doubled backslash before ud800 is a literal backslash followed by plain letters,
        // not an escape.
        EXPECT_EQ(PlayerData::CurrentData.Country, "\xF0\x9F\x98\x80 \\ud800");
        EXPECT_EQ(PlayerData::CurrentData.FakeGUID, "0123456789abcdef0123456789abcdef");
        EXPECT_FALSE(PlayerData::CurrentData.FirstStart);
        EXPECT_TRUE(FilesStartingWith(PROFILE).empty());
        EXPECT_TRUE(log.ContainsSubstring(PathOf(PROFILE) + ": text that is not Unicode"));
        EXPECT_EQ(DataManager::GetObjectFromJSON<Data::Player>(PROFILE)->Name, testCase.Read);
    }
}

// Files that are not a record at all, in the profile's and the progress's place: each is set aside whole
// and the store keeps its defaults, with one short message.
TEST_F(HostileFilesTest, ASingleRecordFileThatIsNoRecordIsSetAside)
{
    const struct
    {
        const char* Name;
        std::string Text;
        // The byte positions follow from the limit of 64. In the bare text the 65th bracket is
        // byte 65. As a member, the brace is level 1 and {"Name": takes 9 bytes with its space, so
        // the 64th bracket is level 65 at byte 73.
        const char* Problem;
    } contents[] = {
        {"deeply nested", DEEP, "nested deeper than 64 levels at byte 65"},
        {"deeply nested member", "{\"Name\": " + DEEP + "}", "nested deeper than 64 levels at byte 73"},
        {"cut off", "{\"XP\": 5, \"Name\": \"An", "missing closing quote"},
        {"garbled", "\x7f\x45\x4c\x46\x02\x01", "syntax error at byte 1"},
        {"a list", "[{\"XP\": 5}]", "the root: expected an object, found array"},
        {"huge number", "{\"Age\": " + std::string(100000, '9') + "}", "number overflow parsing '999"},
    };
    for (const std::string& file : {PROFILE, PROGRESS})
    {
        for (const auto& testCase : contents)
        {
            SetUp();
            SCOPED_TRACE(file + " " + testCase.Name);
            WriteText(file, testCase.Text);
            LogCapture log;

            DataLoader::LoadOnce();

            // Loading counts as done even when the file was unusable, and both stores must then
            // hold plain defaults.
            EXPECT_TRUE(DataLoader::Loaded);
            EXPECT_EQ(Fingerprint(PlayerData::CurrentData), Fingerprint(Data::Player{}));
            EXPECT_EQ(Fingerprint(GameData::CurrentData), Fingerprint(Data::Game{}));
            const auto aside = FilesStartingWith(file);
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(TextFile::Read(aside[0]), testCase.Text);
            // Exactly one line for both stores together, so the store whose file was not written
            // here must add none.
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_NE(log.Lines()[0].Text.find(testCase.Problem), std::string::npos) << log.Lines()[0].Text;
            ExpectShortLines(log);
        }
    }
}
