// What an upload of a data folder leaves in the research database, after an earlier upload of the same
// installation: the command's exit code and message, and the stand-in's rows in the order stored.
#include "tests/game/research/UploadFixture.h"

#include "engine/core/TextFile.h"
#include "engine/sql/SqlConnection.h"
#include "game/common/Constants.h"
#include "game/profile/JSONUtils.h"
#include "game/research/DataSender.h"
#include "game/research/UploadStatements.h"
#include "tools/research/UploadCommand.h"

#include <gtest/gtest.h>
#include <optional>
#include <sstream>

namespace
{
using Keys = std::vector<std::string>;

// The last argument is a count, not an end: Numbered("t", 2, 3) gives t2, t3, t4. A count of 0
// gives an empty list.
Keys Numbered(const std::string& inPrefix, int inFirst, int inCount)
{
    Keys keys;
    for (int i = inFirst; i < inFirst + inCount; ++i)
    {
        keys.push_back(inPrefix + std::to_string(i));
    }
    return keys;
}

// The first list is taken by value, so the caller's own stays as it was. Joining w0 to w160 with
// {"w0"} gives 162 keys with w0 at both ends, which is how the cases make equal records in
// different statements.
Keys Join(Keys inFirst, const Keys& inSecond)
{
    inFirst.insert(inFirst.end(), inSecond.begin(), inSecond.end());
    return inFirst;
}

// Memory list records are told apart by their first shown word, matching records by their theme.
std::vector<MemoryListPacket> MemoryRecords(const Keys& inKeys)
{
    std::vector<MemoryListPacket> records;
    for (const std::string& key : inKeys)
    {
        // The same "g1" goes into each record, so the earlier and the later upload speak for one
        // installation and differ by key alone. Equal keys therefore give records that are meant
        // to be equal.
        records.push_back(UploadFixture::MemoryRecord("g1", key));
    }
    return records;
}

// Keeps the order of the keys, as the memory list helper does; the expected rows depend on it.
std::vector<MatchingPacket> MatchingRecords(const Keys& inKeys)
{
    std::vector<MatchingPacket> records;
    for (const std::string& key : inKeys)
    {
        records.push_back(UploadFixture::MatchingRecord("g1", key));
    }
    return records;
}

template <class Packet>
std::vector<Packet> WithParticipantID(std::vector<Packet> inRecords, size_t inIndex, std::string inID)
{
    // The index counts from 0 while the command's messages count from 1: index 3 is reported as
    // "record 4". An index past the end throws instead of quietly leaving the case without its
    // long ID.
    inRecords.at(inIndex).ParticipantID = std::move(inID);
    return inRecords;
}

// Needed for text of several bytes per character, which std::string's fill constructor cannot
// repeat: one emoji of the cases is four bytes in UTF-8 but two UTF-16 units, so 129 of them make
// 258 units.
std::string Repeated(const std::string& inText, int inCount)
{
    std::string text;
    for (int i = 0; i < inCount; ++i)
    {
        text += inText;
    }
    return text;
}

size_t Count(const std::string& inText, const std::string& inPart)
{
    size_t count = 0;
    // The search resumes one character after the last match, so overlapping matches would count
    // too: "aa" occurs twice in "aaa". The log phrases searched for here cannot overlap
    // themselves.
    for (size_t at = inText.find(inPart); at != std::string::npos; at = inText.find(inPart, at + 1))
    {
        ++count;
    }
    return count;
}

// Missing hands the command a path at which no file was written; the server runs all the same, so
// its log can show that nobody logged in.
enum class eSettings
{
    Usable,
    Missing,
};

// One row of the table of cases: what is stored before, what the folder holds, and what must be
// seen afterwards. The cases fill the fields by position, so moving or inserting a field means
// changing every case with it.
struct OutcomeCase
{
    // Serves both as the test's name suffix and as its printed form in failure messages.
    const char* Name;
    // Sent by an earlier upload.
    Keys EarlierMemoryList;
    // Keys may repeat: {"t0", "t0"} stands for two equal records, both of which must be stored.
    Keys EarlierMatching;
    // The folder's record files; none for a file that does not exist.
    std::optional<std::vector<MemoryListPacket>> MemoryList;
    // No value and an empty list are different cases. Without a value no file is written and the
    // command says that no record file exists; an empty list is written as a file and the command
    // says that the files hold no records.
    std::optional<std::vector<MatchingPacket>> Matching;
    eSettings Settings;
    // Stays 0 when single records are left out for an overlong ID, is 1 when there is nothing to
    // send and 2 when the settings file is missing.
    int ExitCode;
    // A part of the text, looked for in the normal output if the exit code is 0 and in the error
    // output otherwise. The notice about a left-out record is therefore expected in the normal
    // output.
    std::string Message;
    // In stored order, which shows how the union comes about: rows equal to a sent record are
    // removed and the record is inserted again at the end. With w0 to w4 stored and w3 sent, the
    // rows become w0, w1, w2, w4, w3.
    Keys MemoryListRows;
    // The same order rule as for the memory list: t0 to t3 stored and t0 to t2 sent leaves t3, t0,
    // t1, t2.
    Keys MatchingRows;
    // INSERT statements of this upload, per table.
    size_t MemoryListInserts;
    // Records sent again are inserted again, so they count as well. With 161 memory list rows to a
    // statement, 500 records need 4 (three full ones carry 483); with 209 matching rows, 419
    // records need 3 (two carry 418). One row past the limit is enough for another statement: 162
    // rows of 13 values would be 2,106 parameters.
    size_t MatchingInserts;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OutcomeCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const OutcomeCase& inCase, std::ostream* outStream)
{
    *outStream << inCase.Name;
}

const Keys THREE_WORDS = Numbered("w", 0, 3);
const Keys TWO_THEMES = Numbered("t", 0, 2);
} // namespace

class UploadOutcomeTest : public UploadFixture, public ::testing::WithParamInterface<OutcomeCase>
{
protected:
    // The auto parameter makes this a template that serves both packet types. An empty vector
    // still produces a file.
    static void WriteList(const std::string& inPath, const auto& inRecords)
    {
        TextFile::WriteAtomically(inPath, JSONUtils::ToJSON(inRecords, true));
    }

    static Keys MemoryListKeys(const ResearchDbProcess& inServer)
    {
        Keys keys;
        for (const DbRow& row : TableRows(inServer, DataSender::TABLE_NAME_WORDMEMORY))
        {
            // WordsShown: the record's word, then "river".
            keys.push_back(row[4]->substr(0, row[4]->find(',')));
        }
        return keys;
    }

    static Keys MatchingKeys(const ResearchDbProcess& inServer)
    {
        Keys keys;
        for (const DbRow& row : TableRows(inServer, DataSender::TABLE_NAME_CARDMATCHING))
        {
            // The theme needs no cutting, since the key is the whole cell.
            keys.push_back(*row[8]);
        }
        return keys;
    }
};

// Makes an earlier upload, writes the folder, runs the command once and compares exit code, text,
// rows and logged statements with the case. The earlier upload takes place even if its lists are
// empty, so each case starts from the same sequence.
TEST_P(UploadOutcomeTest, LeavesTheUnionOfTheRowsAndTheRecords)
{
    const OutcomeCase& item = GetParam();
    // The tables of the first research database: the statement counts are reckoned for their row widths.
    // The columns added later have tests of their own.
    ResearchDbProcess server({"--first-columns-only"});
    std::string error;
    // Calls the sender directly, without folder or command, so that the command under test runs
    // once. The test stops here on failure, because the later expectations presume these rows.
    ASSERT_TRUE(DataSender::SendDataToDatabase(SettingsFor(server), MemoryRecords(item.EarlierMemoryList),
                                               MatchingRecords(item.EarlierMatching), error))
        << error;
    // The log also holds the earlier upload's login and INSERT statements. Remembering its length
    // lets the counts below start where the second upload begins.
    const size_t earlierLog = server.LogText().size();
    const std::string folder = Folder() + "/copy";
    std::filesystem::create_directories(folder);
    if (item.MemoryList)
    {
        WriteList(folder + Constants::FILE_NAME_MEMORYLISTPACKET, *item.MemoryList);
    }
    if (item.Matching)
    {
        WriteList(folder + Constants::FILE_NAME_MATCHINGPACKET, *item.Matching);
    }
    // The missing path lies in the folder just made, in which nothing of that name is written.
    const std::string settings =
        item.Settings == eSettings::Usable ? WriteSettingsFile(server) : folder + "/no-such-settings.json";
    std::ostringstream output;
    std::ostringstream errors;

    const int exitCode = RunUploadCommand({"--data-dir", folder, "--db-config", settings}, output, errors);

    EXPECT_EQ(exitCode, item.ExitCode) << errors.str();
    // Binding the temporary string to a const reference keeps it alive to the end of the test.
    const std::string& message = item.ExitCode == 0 ? output.str() : errors.str();
    EXPECT_NE(message.find(item.Message), std::string::npos) << message;
    // Checks both directions: success must be announced with code 0, even when the case looks for
    // a notice about a left-out record, and must not be announced with another code.
    EXPECT_EQ(output.str().find("Data sent successfully") != std::string::npos, item.ExitCode == 0);
    EXPECT_EQ(MemoryListKeys(server), item.MemoryListRows);
    EXPECT_EQ(MatchingKeys(server), item.MatchingRows);
    // With the process stopped, nothing can be added to the log any more before the statements are
    // counted.
    server.Stop();
    const std::string log = server.LogText().substr(earlierLog);
    // Whatever fails is found before the login.
    EXPECT_EQ(Count(log, "accepted (TDS"), item.ExitCode == 0 ? 1u : 0u);
    EXPECT_EQ(Count(log, "INSERT INTO WordMemoryData ("), item.MemoryListInserts);
    EXPECT_EQ(Count(log, "INSERT INTO CardMatchingData ("), item.MatchingInserts);
}

// A statement carries at most 2,098 parameters, since sp_executesql's own two count towards SQL Server's
// 2,100: 161 memory list rows of 13 values, 209 matching rows of 10.
INSTANTIATE_TEST_SUITE_P(
    Uploads, UploadOutcomeTest,
    ::testing::Values(
        OutcomeCase{"NewRecordsAreAdded", THREE_WORDS, TWO_THEMES, MemoryRecords(Numbered("w", 0, 4)),
                    MatchingRecords(Numbered("t", 0, 3)), eSettings::Usable, 0, "Data sent successfully",
                    Numbered("w", 0, 4), Numbered("t", 0, 3), 1, 1},
        OutcomeCase{"TheSameFilesAgainChangeNothing", THREE_WORDS, TWO_THEMES, MemoryRecords(THREE_WORDS),
                    MatchingRecords(TWO_THEMES), eSettings::Usable, 0, "Data sent successfully", THREE_WORDS,
                    TWO_THEMES, 1, 1},
        // The file side kept the one readable record of a damaged list.
        OutcomeCase{"ADamagedListKeepsTheOtherRows", Numbered("w", 0, 5), TWO_THEMES, MemoryRecords({"w3"}),
                    MatchingRecords(TWO_THEMES), eSettings::Usable, 0, "Data sent successfully",
                    Keys{"w0", "w1", "w2", "w4", "w3"}, TWO_THEMES, 1, 1},
        OutcomeCase{"AnOlderCopyKeepsTheNewerRows", Numbered("w", 0, 6), Numbered("t", 0, 4),
                    MemoryRecords(Numbered("w", 0, 2)), MatchingRecords(Numbered("t", 0, 3)),
                    eSettings::Usable, 0, "Data sent successfully", Keys{"w2", "w3", "w4", "w5", "w0", "w1"},
                    Keys{"t3", "t0", "t1", "t2"}, 1, 1},
        // Such a record would block every upload of its file: it alone is left out, and stays in the file.
        OutcomeCase{
            "AParticipantIDOverItsColumnIsLeftOut", THREE_WORDS, TWO_THEMES,
            WithParticipantID(MemoryRecords(Numbered("w", 0, 4)), 3, std::string(257, 'x')),
            MatchingRecords(TWO_THEMES), eSettings::Usable, 0,
            "record 4 of MemoryListPacketData.json: ParticipantID is 257 characters (UTF-16 units) long, "
            "but its database column holds at most 256; the record is left out of the upload and stays in "
            "its file\n",
            THREE_WORDS, TWO_THEMES, 1, 1},
        // Each emoji is two UTF-16 units, as NVARCHAR counts them.
        OutcomeCase{"EmojiCountTwice",
                    {},
                    {},
                    std::nullopt,
                    WithParticipantID(MatchingRecords(TWO_THEMES), 0, Repeated("🙂", 129)),
                    eSettings::Usable,
                    0,
                    "record 1 of MatchingPacketData.json: ParticipantID is 258",
                    {},
                    {"t1"},
                    0,
                    1},
        OutcomeCase{"AParticipantIDAtItsWidthFits",
                    {},
                    {},
                    WithParticipantID(MemoryRecords({"w0"}), 0, Repeated("参", 256)),
                    std::nullopt,
                    eSettings::Usable,
                    0,
                    "Data sent successfully",
                    Keys{"w0"},
                    {},
                    1,
                    0},
        OutcomeCase{
            "AFolderWithoutRecordFilesSendsNothing", THREE_WORDS, TWO_THEMES, std::nullopt, std::nullopt,
            eSettings::Usable, 1,
            "holds no record file: neither MemoryListPacketData.json nor MatchingPacketData.json exists",
            THREE_WORDS, TWO_THEMES, 0, 0},
        OutcomeCase{"EmptyListsSendNothing",
                    {},
                    {},
                    std::vector<MemoryListPacket>{},
                    std::vector<MatchingPacket>{},
                    eSettings::Usable,
                    1,
                    "hold no records",
                    {},
                    {},
                    0,
                    0},
        OutcomeCase{"AMissingSettingsFileIsAnErrorBeforeAnythingElse",
                    THREE_WORDS,
                    {},
                    MemoryRecords(Numbered("w", 0, 4)),
                    std::nullopt,
                    eSettings::Missing,
                    2,
                    "no-such-settings.json does not exist",
                    THREE_WORDS,
                    {},
                    0,
                    0},
        OutcomeCase{"OneStatementAtTheParameterLimit",
                    {},
                    {},
                    MemoryRecords(Numbered("w", 0, 161)),
                    MatchingRecords(Numbered("t", 0, 209)),
                    eSettings::Usable,
                    0,
                    "Data sent successfully",
                    Numbered("w", 0, 161),
                    Numbered("t", 0, 209),
                    1,
                    1},
        OutcomeCase{"TwoStatementsPastTheParameterLimit",
                    {},
                    {},
                    MemoryRecords(Numbered("w", 0, 162)),
                    MatchingRecords(Numbered("t", 0, 210)),
                    eSettings::Usable,
                    0,
                    "Data sent successfully",
                    Numbered("w", 0, 162),
                    Numbered("t", 0, 210),
                    2,
                    2},
        // Removals span two statements as well; none of them may remove a row inserted by this upload.
        OutcomeCase{"ManyStatementsKeepOneRowPerRecord", Numbered("w", 0, 400), Numbered("t", 0, 300),
                    MemoryRecords(Numbered("w", 0, 500)), MatchingRecords(Numbered("t", 0, 419)),
                    eSettings::Usable, 0, "Data sent successfully", Numbered("w", 0, 500),
                    Numbered("t", 0, 419), 4, 3},
        // Two rounds of equal records: each upload of them keeps both, in rows of two statements.
        OutcomeCase{"EqualRecordsStayApart", Join(Numbered("w", 0, 161), {"w0"}), Keys{"t0", "t0"},
                    MemoryRecords(Join(Numbered("w", 0, 161), {"w0"})), MatchingRecords({"t0", "t0"}),
                    eSettings::Usable, 0, "Data sent successfully", Join(Numbered("w", 0, 161), {"w0"}),
                    Keys{"t0", "t0"}, 2, 1}),
    [](const auto& inInfo) { return std::string(inInfo.param.Name); });

// A suite of its own, so that the limit is checked once and not for each outcome case.
class ParameterLimitTest : public UploadFixture
{
};

// The cases above rely on the stand-in refusing what SQL Server refuses: a call of more than 2,100
// parameters, sp_executesql's statement and declarations included.
TEST_F(ParameterLimitTest, TheStandInTakesTwoThousandNinetyEightValuesAStatementAndNoMore)
{
    ResearchDbProcess server;
    SqlConnection connection;
    std::string error;
    ASSERT_TRUE(connection.Open(SettingsFor(server).Connection(), error)) << error;
    // Tries 2,098 values and then 2,099. With the two of sp_executesql that makes 2,100, which
    // must pass, and 2,101, which must not. Both calls share the connection, with the expected
    // refusal last.
    for (const size_t count :
         {UploadStatements::MAX_STATEMENT_PARAMETERS, UploadStatements::MAX_STATEMENT_PARAMETERS + 1})
    {
        // Three values would give "SELECT 1 WHERE 0 IN (@v0,@v1,@v2)". Each parameter is used and
        // no table is needed, so the two statements differ in nothing but their number of values.
        std::string sql = "SELECT 1 WHERE 0 IN (";
        std::vector<SqlParameter> parameters;
        for (size_t i = 0; i < count; ++i)
        {
            const std::string name = "@v" + std::to_string(i);
            sql += (i == 0 ? "" : ",") + name;
            parameters.push_back(SqlParameter::Int(name, static_cast<int32_t>(i)));
        }
        sql += ")";

        const SqlResult result = connection.Execute(sql, parameters);

        EXPECT_EQ(result.Succeeded, count == UploadStatements::MAX_STATEMENT_PARAMETERS) << result.Error;
        // 8003 is SQL Server's error number for a request with too many parameters. Checking it
        // rules out a refusal for another reason.
        EXPECT_EQ(result.NativeError, result.Succeeded ? 0 : 8003) << result.Error;
    }
}
