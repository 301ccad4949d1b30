// "solvenne export" from the pilot's record files and from the research database stand-in filled by the
// upload.
#include "tools/research/ExportCommand.h"
#include "PilotFixture.h"
#include "PythonScript.h"
#include "ResearchDbProcess.h"
#include "StandInDatabase.h"
#include "engine/sql/SqlConnection.h"
#include "tools/research/UploadCommand.h"

#include <bit>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace
{
const char* const TABLES[] = {"memory_list_answers.csv", "memory_list_words.csv", "matching_boards.csv",
                              "matching_turns.csv",      "memory_list_picks.csv", "matching_layout.csv",
                              "memory_list_items.csv"};
} // namespace

class ExportCommandTest : public PilotFixture
{
protected:
    // Returns the command's exit code: 0 when the tables were written or help was asked for, 1
    // when the run was refused or failed. Clearing both streams first means each run is judged by
    // its own messages.
    int Run(const std::vector<std::string>& inArguments)
    {
        _output.str("");
        _errors.str("");
        return ExportCommand::Run(inArguments, _output, _errors);
    }

    static std::string Table(const std::string& inFolder, const char* inTable)
    {
        return TextFile::Read(inFolder + "/" + inTable).value_or("(missing)");
    }

    // A connection of the tests' own to the stand-in, for rows the game would not write.
    static void Connect(const ResearchDbProcess& inServer, SqlConnection& outConnection)
    {
        SqlConnectionSettings settings;
        settings.Server = "127.0.0.1";
        settings.Port = inServer.Port();
        settings.Login = ResearchDbProcess::LOGIN;
        settings.Password = ResearchDbProcess::PASSWORD;
        std::string error;
        // A failed ASSERT only leaves the function it is in, and that function must return void.
        // So the connection comes back through a parameter, and callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(outConnection.Open(settings, error)) << error;
    }

    // Row counts and notes about records left out go to _output; the reasons for a refused run go
    // to _errors.
    std::ostringstream _output;
    std::ostringstream _errors;
};

TEST_F(ExportCommandTest, RecordFilesBecomeTidyTables)
{
    const std::string out = OutputFolder("tables");
    ASSERT_EQ(Run({"--data-dir", Pilot("phone-a"), "--data-dir", Pilot("phone-b"), "--out", out}), 0)
        << _errors.str();

    // The pilot's records come from a build before picks and layouts were kept: those fields are empty.
    EXPECT_EQ(_output.str(), "memory_list_answers.csv: 3 rows\nmemory_list_words.csv: 20 rows\n"
                             "matching_boards.csv: 2 rows\nmatching_turns.csv: 7 rows\n"
                             "memory_list_picks.csv: 0 rows\nmatching_layout.csv: 0 rows\n"
                             "memory_list_items.csv: 0 rows\n"
                             "codebook.csv: what each of their 101 columns holds\n");
    // 12 fields of the research-grade records, 7 of studies and sessions, 8 of the test items.
    const std::string laterAnswerFields = std::string(12 + 7 + 8, ',');
    // One comma for each empty column: seven from recorded_at to frame_seconds, then study_id and
    // study_version. A column added to the end of the boards table needs one more here.
    const std::string laterBoardFields = std::string(7 + 2, ',');
    const std::string a = "3f2a9c0d1e7b4c6a8d5e0f1a2b3c4d5e", b = "b7e41f0c9a2d4e8f8c3b6a5d0e1f2a3b";
    // The answer number counts within a guid: the first installation has answers 1 and 2, and the
    // second starts at 1 again.
    EXPECT_EQ(
        Table(out, "memory_list_answers.csv"),
        "guid,participant_id,language,answer,accuracy,response_time,word_display_rate,cheats,pool_words,"
        "shown_words,picked_words,false_words,recorded_at,session_id,app_version,seed,game_language,pool_id,"
        "first_word_delay,percentage_of_correct_words,shuffle_words,word_count,score_delay,frame_seconds,"
        "critical_word,critical_word_picked,study_id,study_version,test_mode,list_index,list_count,hit_rate,"
        "false_alarm_rate_related,false_alarm_rate_unrelated,false_alarm_rate_critical_lure,"
        "false_alarm_rate_unrelated_critical,critical_lure_endorsed,d_prime,corrected_recognition\r\n" +
            a + ",P-01,English,1,0.625,14.25,1,0,10,8,7,1" + laterAnswerFields + "\r\n" + a +
            ",P-01,English,2,1,9.5,1,0,5,4,4,0" + laterAnswerFields + "\r\n" + b +
            ",P-02,Tamil,1,0.75,20.5,1,0,5,4,3,0" + laterAnswerFields + "\r\n");
    // One row for each word of the pool, shown or not: pools of 10, 5 and 5 words give the 20 rows
    // reported above. Rows do not follow the order of showing, so bed comes first with position 2
    // and rest second with position 1, while awake was not shown and has no position.
    const std::string words = Table(out, "memory_list_words.csv");
    EXPECT_TRUE(words.starts_with("guid,answer,word,shown,shown_position,picked,false_memory\r\n" + a +
                                  ",1,bed,1,2,1,0\r\n" + a + ",1,rest,1,1,1,0\r\n" + a +
                                  ",1,awake,0,,0,0\r\n"))
        << words;
    // Picked without having been shown, which is what marks a false memory: shown 0, no position,
    // picked 1, false_memory 1.
    EXPECT_NE(words.find(a + ",1,lion,0,,1,1\r\n"), std::string::npos) << words;
    EXPECT_NE(words.find(b + ",1,ரொட்டி,0,,0,0\r\n"), std::string::npos) << words;
    EXPECT_EQ(
        Table(out, "matching_boards.csv"),
        "guid,participant_id,language,board,grid_size,time_spent,accuracy,turns,cards_per_group,theme,"
        "recorded_at,session_id,app_version,seed,memorize_skipped,memorize_seconds,frame_seconds,study_id,"
        "study_version\r\n" +
            a + ",P-01,English,1,2x2,6.5,0.6666667,3,2,Fruit" + laterBoardFields + "\r\n" + b +
            ",P-02,Tamil,1,3x3,18.25,1,5,2,விலங்குகள்" + laterBoardFields + "\r\n");
    // Each card such as 1x2 is split into row and column. time_since_previous is the difference
    // from the turn before: 2.75 - 1.5 = 1.25, then 4.25 - 2.75 = 1.5; the first turn has none
    // before it and keeps its full 1.5. The four press columns stay empty for these older records.
    const std::string turns = Table(out, "matching_turns.csv");
    EXPECT_TRUE(turns.starts_with(
        "guid,board,turn,card1_row,card1_column,card2_row,card2_column,match,timing,time_since_previous,"
        "first_card_row,first_card_column,first_press_time,second_press_time\r\n" +
        a + ",1,1,1,1,1,2,0,1.5,1.5,,,,\r\n" + a + ",1,2,1,1,2,1,1,2.75,1.25,,,,\r\n" + a +
        ",1,3,1,2,2,2,1,4.25,1.5,,,,\r\n"))
        << turns;
}

TEST_F(ExportCommandTest, ARecordGivenTwiceAppearsOnce)
{
    const std::string once = OutputFolder("once"), twice = OutputFolder("twice");
    ASSERT_EQ(Run({"--data-dir", Pilot("phone-a"), "--out", once}), 0) << _errors.str();
    // The folder and a shared copy of its answers: the same records twice.
    ASSERT_EQ(
        Run({"--data-dir", Pilot("phone-a"), Pilot("phone-a/MemoryListPacketData.json"), "--out", twice}), 0)
        << _errors.str();
    // The folder's two answers come in a second time through the file, hence 2. The boards were
    // given once and do not count.
    EXPECT_NE(_output.str().find("2 repeated records left out"), std::string::npos) << _output.str();
    for (const char* table : TABLES)
    {
        EXPECT_EQ(Table(once, table), Table(twice, table)) << table;
    }
}

TEST_F(ExportCommandTest, TheDatabaseGivesTheRowsOfTheFiles)
{
    ResearchDbProcess server;
    const std::string settings = StandInDatabase::SettingsFile(server);
    StandInDatabase::Upload(Pilot("phone-a"), settings);
    StandInDatabase::Upload(Pilot("phone-b"), settings);
    // A second upload of an installation replaces its rows.
    StandInDatabase::Upload(Pilot("phone-a"), settings);

    const std::string fromFiles = OutputFolder("files"), fromDatabase = OutputFolder("database");
    // phone-b is named first to match the order of the database rows: the second upload of phone-a
    // took its old rows away and put the new ones after those of phone-b. With the folders the
    // other way round, the tables would hold the same rows in a different order.
    ASSERT_EQ(Run({"--data-dir", Pilot("phone-b"), "--data-dir", Pilot("phone-a"), "--out", fromFiles}), 0)
        << _errors.str();
    // Has to be the last run here, because the password check below reads _output, which must hold
    // what the database export printed.
    ASSERT_EQ(Run({"--db-config", settings, "--out", fromDatabase}), 0) << _errors.str();
    for (const char* table : TABLES)
    {
        EXPECT_EQ(Table(fromDatabase, table), Table(fromFiles, table)) << table;
    }
    // The password never shows.
    EXPECT_EQ(_output.str().find(ResearchDbProcess::PASSWORD), std::string::npos);
}

// A record of the newer fields comes back from the columns added for them, the taps, the layout and the turns'
// presses from their JSON, the test items from their table.
TEST_F(ExportCommandTest, TheDatabaseGivesBackTheNewerFields)
{
    // Starting from a pilot record keeps the older fields filled with real values, so only the
    // newer ones need setting.
    MemoryListPacket answer = Read("phone-a/MemoryListPacketData.json").Records.Of<MemoryListPacket>().at(0);
    answer.RecordedAt = "2026-03-14T09:26:53.589Z";
    answer.SessionId = "5e5510115e5510115e5510115e551011";
    answer.Seed = 220157214;
    answer.ShuffleWords = true;
    answer.FrameSeconds = 0.0166f;
    // The taps are a history, not a final choice: lion is picked at 2.5 and taken back at 3.0, so
    // it stands in the list twice.
    answer.Picks =
        std::vector<MemoryListPick>{{"bed", true, 1.25f}, {"lion", true, 2.5f}, {"lion", false, 3.0f}};
    answer.CriticalWord = "sleep";
    answer.StudyId = "drm-pilot";
    answer.StudyVersion = 3;
    answer.TestMode = "select";
    answer.ListIndex = 1;
    answer.ListCount = 1;
    // The middle item leaves four of its values out, so that absent values make the trip through
    // the database next to present ones.
    answer.Items = std::vector<MemoryListItem>{
        {"bed", "Studied", true, 3, "Know", 1.5f, 2.0f, 2.5f},
        {"sleep", "Critical", false, std::nullopt, std::nullopt, 0.75f, std::nullopt, std::nullopt},
        {"lion", "Related", false, 1, "Remember", 1.0f, 1.25f, 1.75f}};
    MatchingPacket board = Read("phone-a/MatchingPacketData.json").Records.Of<MatchingPacket>().at(0);
    board.RecordedAt = "2026-03-14T09:30:00.000Z";
    board.Layout = std::vector<MatchingCell>{{"1x1", "🍎"}, {"1x2", "🍐"}, {"2x1", "🍎"}, {"2x2", "🍐"}};
    board.MemorizeSkipped = true;
    // The lines below index turns 0 and 1, so the test has to stop here if the pilot board had
    // fewer.
    ASSERT_GE(board.Turns.size(), 2u);
    board.Turns[0].FirstCard = "1x1";
    board.Turns[0].FirstPressTime = 0.625f;
    board.Turns[0].SecondPressTime = board.Turns[0].Timing;
    // A second press that never came, as when the board is left mid-turn.
    board.Turns[1].FirstCard = "2x2";
    board.Turns[1].FirstPressTime = 1.875f;
    const std::string folder = Folder("newer", {answer}, {board});
    ResearchDbProcess server;
    const std::string settings = StandInDatabase::SettingsFile(server);
    StandInDatabase::Upload(folder, settings);

    const std::string fromFiles = OutputFolder("files"), fromDatabase = OutputFolder("database");
    ASSERT_EQ(Run({"--data-dir", folder, "--out", fromFiles}), 0) << _errors.str();
    ASSERT_EQ(Run({"--db-config", settings, "--out", fromDatabase}), 0) << _errors.str();
    for (const char* table : {"memory_list_answers.csv", "memory_list_picks.csv", "memory_list_items.csv",
                              "matching_boards.csv", "matching_layout.csv", "matching_turns.csv"})
    {
        EXPECT_EQ(Table(fromDatabase, table), Table(fromFiles, table)) << table;
    }
    // Two equal tables could both lack a value, so from here on the values themselves are looked
    // for. This is item 2 of answer 1: its absent values must be empty fields, neither 0 nor left
    // out of the row.
    EXPECT_NE(Table(fromDatabase, "memory_list_items.csv").find(",1,2,sleep,Critical,0,,,0.75,,\r\n"),
              std::string::npos)
        << Table(fromDatabase, "memory_list_items.csv");
    // The 0 after sleep is critical_word_picked; the study's id and version, the test mode, and
    // the list's index and count follow in the order of the header.
    EXPECT_NE(Table(fromDatabase, "memory_list_answers.csv").find(",sleep,0,drm-pilot,3,select,1,1,"),
              std::string::npos)
        << Table(fromDatabase, "memory_list_answers.csv");
    // The first card 1x1 as row and column, followed by the time of its press.
    EXPECT_NE(Table(fromDatabase, "matching_turns.csv").find(",1,1,0.625,"), std::string::npos)
        << Table(fromDatabase, "matching_turns.csv");
}

TEST_F(ExportCommandTest, RowsTheDatabaseHoldsTwiceAppearOnce)
{
    ResearchDbProcess server;
    SqlConnection connection;
    // The rows are inserted directly because the upload replaces an installation's earlier rows
    // and so would not leave the repeats this test needs.
    ASSERT_NO_FATAL_FAILURE(Connect(server, connection));
    // Earlier builds removed only the first identifier's rows before each upload, so the rows of a second
    // identifier were inserted again every time.
    for (int upload = 0; upload < 2; ++upload)
    {
        for (const char* guid : {"c0ffee00c0ffee00c0ffee00c0ffee00", "0123456789abcdef0123456789abcdef"})
        {
            ASSERT_TRUE(connection.Execute(
                "INSERT INTO CardMatchingData (GUID, ParticipantID, Language, GridSize, TimeSpent, Accuracy, "
                "NumOfTurns, NumOfCardsToMatch, Theme, Turns) VALUES (@GUID, 'P-9', 'Malay', '2x2', 3.5, 1, "
                "2, 2, 'Laut', "
                "'[Selection: 1x1, 1x2, Match: True, Timing: 1.25], [Selection: 2x1, 2x2, Match: True, "
                "Timing: 3]')",
                {SqlParameter::Text("@GUID", guid)}));
        }
    }
    const std::string out = OutputFolder("database");
    ASSERT_EQ(Run({"--db-config", StandInDatabase::SettingsFile(server), "--out", out}), 0) << _errors.str();
    // Four rows went in and each guid keeps one, in the order they were first inserted. The guids
    // share every other value, so the guid has to count when records are compared, or only one row
    // would be left. A repeat takes no number either: both boards are board 1.
    EXPECT_EQ(
        Table(out, "matching_boards.csv"),
        "guid,participant_id,language,board,grid_size,time_spent,accuracy,turns,cards_per_group,theme,"
        "recorded_at,session_id,app_version,seed,memorize_skipped,memorize_seconds,frame_seconds,study_id,"
        "study_version\r\n"
        "c0ffee00c0ffee00c0ffee00c0ffee00,P-9,Malay,1,2x2,3.5,1,2,2,Laut,,,,,,,,,\r\n"
        "0123456789abcdef0123456789abcdef,P-9,Malay,1,2x2,3.5,1,2,2,Laut,,,,,,,,,\r\n");
    std::string turns =
        "guid,board,turn,card1_row,card1_column,card2_row,card2_column,match,timing,"
        "time_since_previous,first_card_row,first_card_column,first_press_time,second_press_time\r\n";
    for (const std::string guid : {"c0ffee00c0ffee00c0ffee00c0ffee00", "0123456789abcdef0123456789abcdef"})
    {
        // The second turn's time since the previous one is 3 - 1.25 = 1.75.
        turns += guid + ",1,1,1,1,1,2,1,1.25,1.25,,,,\r\n" + guid + ",1,2,2,1,2,2,1,3,1.75,,,,\r\n";
    }
    EXPECT_EQ(Table(out, "matching_turns.csv"), turns);
    EXPECT_NE(_output.str().find("2 repeated records left out"), std::string::npos) << _output.str();
}

TEST_F(ExportCommandTest, ARowThatIsNoRecordIsNamedAndLeftOutAndTheRestIsExported)
{
    ResearchDbProcess server;
    SqlConnection connection;
    ASSERT_NO_FATAL_FAILURE(Connect(server, connection));
    // Good and bad rows alternate, so a good row follows a bad one and shows that the export
    // carries on. The second text is no list at all; the fourth has the right shape but a Match
    // that is neither True nor False.
    const struct
    {
        const char* GUID;
        const char* Turns;
    } rows[] = {
        {"c0ffee00c0ffee00c0ffee00c0ffee00", "[Selection: 1x1, 1x2, Match: True, Timing: 1.25]"},
        {"badbadbadbadbadbadbadbadbadbad00", "=cmd|' /C calc'!A0"},
        {"0123456789abcdef0123456789abcdef", "[Selection: 2x1, 2x2, Match: True, Timing: 3]"},
        {"\x1b[2Jbadbadbadbadbadbadbadbad01", "[Selection: 1x1, 1x2, Match: Maybe, Timing: 1]"},
    };
    for (const auto& [guid, turns] : rows)
    {
        // The texts are passed as parameters, since the quote inside one of them would otherwise
        // end the SQL string early.
        ASSERT_TRUE(connection.Execute(
            "INSERT INTO CardMatchingData (GUID, ParticipantID, Language, GridSize, TimeSpent, Accuracy, "
            "NumOfTurns, NumOfCardsToMatch, Theme, Turns) VALUES (@GUID, 'P-9', 'Malay', '2x2', 3.5, "
            "1, 1, 2, 'Laut', @Turns)",
            {SqlParameter::Text("@GUID", guid), SqlParameter::Text("@Turns", turns)}));
    }
    const std::string out = OutputFolder("database");

    // A row that cannot be read costs only itself and the run still returns 0, whereas a damaged
    // record file ends the run with 1.
    ASSERT_EQ(Run({"--db-config", StandInDatabase::SettingsFile(server), "--out", out}), 0) << _errors.str();

    // Rows are counted from 1 in the order read, and those left out count too, so the second bad
    // row is reported as row 4.
    EXPECT_NE(
        _output.str().find("row 2 of CardMatchingData (GUID badbadbadbadbadbadbadbadbadbad00) is left out: "
                           "its Turns text is not a list of turns\n"),
        std::string::npos)
        << _output.str();
    // The guid is text from the database and this one begins with an escape character. It has to
    // be printed as the visible characters \x1b, or a terminal would carry out the sequence.
    EXPECT_NE(
        _output.str().find("row 4 of CardMatchingData (GUID \\x1b[2Jbadbadbadbadbadbadbadbad01) is left "
                           "out"),
        std::string::npos)
        << _output.str();
    const std::string boards = Table(out, "matching_boards.csv");
    EXPECT_NE(boards.find("c0ffee00c0ffee00c0ffee00c0ffee00,P-9"), std::string::npos) << boards;
    EXPECT_NE(boards.find("0123456789abcdef0123456789abcdef,P-9"), std::string::npos) << boards;
    // Both refused guids contain "bad" and nothing else in the table does, so one search covers
    // the two.
    EXPECT_EQ(boards.find("bad"), std::string::npos) << boards;
    // The single turn of the third row: as the first of its board, its time since the previous
    // turn equals its timing, 3.
    EXPECT_NE(
        Table(out, "matching_turns.csv").find("0123456789abcdef0123456789abcdef,1,1,2,1,2,2,1,3,3,,,,\r\n"),
        std::string::npos)
        << Table(out, "matching_turns.csv");
}

TEST_F(ExportCommandTest, ARowWhoseTapsAreNoJSONListIsNamedAndLeftOut)
{
    ResearchDbProcess server;
    SqlConnection connection;
    ASSERT_NO_FATAL_FAILURE(Connect(server, connection));
    // Both texts are valid JSON, but the second is a single object where a list of taps is
    // expected.
    for (const char* picks : {R"([{"Word":"bed","Picked":true,"Time":1.5}])", R"({"Word": "bed"})"})
    {
        ASSERT_TRUE(connection.Execute(
            "INSERT INTO WordMemoryData (GUID, ParticipantID, Language, WordPool, WordsShown, SelectedWords, "
            "FalseMemoryWords, Accuracy, ResponseTime, AverageAccuracy, AverageResponseTime, "
            "WordDisplayRate, "
            "Cheats, Picks) VALUES ('c0ffee00c0ffee00c0ffee00c0ffee00', 'P-9', 'Malay', 'bed', 'bed', 'bed', "
            "'', "
            "1, 2, 1, 2, 1, 0, @Picks)",
            {SqlParameter::Text("@Picks", picks)}));
    }
    const std::string out = OutputFolder("database");
    ASSERT_EQ(Run({"--db-config", StandInDatabase::SettingsFile(server), "--out", out}), 0) << _errors.str();
    EXPECT_NE(
        _output.str().find("row 2 of WordMemoryData (GUID c0ffee00c0ffee00c0ffee00c0ffee00) is left out: "
                           "its Picks text is not a list of its objects\n"),
        std::string::npos)
        << _output.str();
    // Just the tap of the first row is left, as pick 1 of answer 1.
    EXPECT_EQ(Table(out, "memory_list_picks.csv"),
              "guid,answer,pick,word,picked,time\r\nc0ffee00c0ffee00c0ffee00c0ffee00,1,1,bed,1,1.5\r\n");
}

TEST_F(ExportCommandTest, TheDatabaseCannotTellAWordWithTheSeparatorFromTwoWords)
{
    MemoryListPacket record =
        RecordFile::Read(Pilot("phone-b/MemoryListPacketData.json")).Records.Of<MemoryListPacket>().at(0);
    // The word contains a comma and a space, the same characters that separate the words in the
    // database's WordPool text.
    record.WordPool.push_back("salt, pepper");
    const std::string folder = Folder("seasoned", {record}, {});
    ResearchDbProcess server;
    StandInDatabase::Upload(folder, StandInDatabase::SettingsFile(server));

    const std::string fromFiles = OutputFolder("files"), fromDatabase = OutputFolder("database");
    ASSERT_EQ(Run({"--data-dir", folder, "--out", fromFiles}), 0) << _errors.str();
    ASSERT_EQ(Run({"--db-config", StandInDatabase::SettingsFile(server), "--out", fromDatabase}), 0)
        << _errors.str();
    // From the file it stays one word, quoted in the table because of its comma.
    EXPECT_NE(Table(fromFiles, "memory_list_words.csv").find(",\"salt, pepper\",0,,0,0\r\n"),
              std::string::npos);
    // From the database it comes back as two words, each with its own row. This is the one kind of
    // word in these tests for which the two sources give different tables, so the test records
    // that difference instead of expecting equal ones.
    const std::string split = Table(fromDatabase, "memory_list_words.csv");
    EXPECT_NE(split.find(",1,salt,0,,0,0\r\n"), std::string::npos) << split;
    EXPECT_NE(split.find(",1,pepper,0,,0,0\r\n"), std::string::npos) << split;
}

TEST_F(ExportCommandTest, FieldsAndFloatsReadBackIntactWithPythonsCsvModule)
{
    // Brings together what a CSV reader can stumble over: text outside ASCII, a comma, double
    // quotes and a line break inside the field.
    const std::string awkward = "சொல், \"quoted\"\nsecond line";
    MemoryListPacket answer =
        RecordFile::Read(Pilot("phone-b/MemoryListPacketData.json")).Records.Of<MemoryListPacket>().at(0);
    answer.WordPool.push_back(awkward);
    // The outer spaces belong to the value and must survive the reading.
    answer.ParticipantID = " P-03 ";
    // Values that lose their identity if too few digits are written: the neighbour of 0.1f would
    // read back as 0.1f itself. The others include the largest finite float, 2 to the power of 24
    // and the smallest positive float.
    const std::vector<float> floats = {std::nextafter(0.1f, 1.0f),
                                       1e-8f,
                                       3.4028235e38f,
                                       16777216.0f,
                                       std::numeric_limits<float>::denorm_min(),
                                       0.3f};
    std::vector<MatchingPacket> boards;
    // The boards differ only in TimeSpent. The values must be distinct, or a board would be left
    // out as a repeated record and the counts below would not match.
    for (float value : floats)
    {
        MatchingPacket board =
            RecordFile::Read(Pilot("phone-a/MatchingPacketData.json")).Records.Of<MatchingPacket>().at(0);
        board.Theme = awkward;
        board.TimeSpent = value;
        boards.push_back(board);
    }
    const std::string out = OutputFolder("tables");
    // Braces evaluate their elements from left to right, so Folder has written the records before
    // the second path is built and the command runs.
    ASSERT_EQ(Run({Folder("records", {answer}, boards) + "/MemoryListPacketData.json",
                   OutputFolder("records") + "/MatchingPacketData.json", "--out", out}),
              0)
        << _errors.str();

    // Prints the fields of interest as JSON, and each time spent as the bits of the 32-bit float it reads as.
    const PythonScript python = PythonScript::Run(
        R"(
import csv, json, struct, sys
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    boards = list(csv.DictReader(f))
with open(sys.argv[2], newline='', encoding='utf-8') as f:
    words = [row['word'] for row in csv.DictReader(f)]
with open(sys.argv[3], newline='', encoding='utf-8') as f:
    participants = [row['participant_id'] for row in csv.DictReader(f)]
print(json.dumps({'themes': [b['theme'] for b in boards], 'words': words, 'participants': participants,
                  'bits': [struct.unpack('<I', struct.pack('<f', float(b['time_spent'])))[0] for b in boards]}))
)",
        {out + "/matching_boards.csv", out + "/memory_list_words.csv", out + "/memory_list_answers.csv"});
    // Checked before parsing, because the output of a failed script is an error text and not JSON.
    ASSERT_EQ(python.ExitCode, 0) << python.Output;
    const nlohmann::json read = nlohmann::json::parse(python.Output);
    EXPECT_EQ(read["themes"], nlohmann::json(std::vector<std::string>(floats.size(), awkward)));
    // The word was added at the end of the pool, so its row comes last.
    EXPECT_EQ(read["words"].back(), awkward);
    EXPECT_EQ(read["participants"], nlohmann::json({" P-03 "}));
    ASSERT_EQ(read["bits"].size(), floats.size());
    for (size_t i = 0; i < floats.size(); ++i)
    {
        // Comparing the bits as whole numbers keeps the JSON between Python and this test from
        // rounding anything, and tells apart floats that would print alike.
        EXPECT_EQ(read["bits"][i].get<uint32_t>(), std::bit_cast<uint32_t>(floats[i])) << floats[i];
    }
}

TEST_F(ExportCommandTest, ADamagedFileStopsTheExportAndLeavesTheTablesAlone)
{
    const std::string out = OutputFolder("tables");
    // A table from an earlier run, with content no export would write, so that any overwriting
    // shows.
    TextFile::WriteAtomically(out + "/matching_boards.csv", "earlier\r\n");
    // The good folder is named before the damaged file, yet none of its records may reach a table:
    // the run writes either all of its tables or none.
    EXPECT_EQ(Run({"--data-dir", Pilot("phone-a"), Damaged(), "--out", out}), 1);
    EXPECT_NE(_errors.str().find(Damaged() + " is damaged (not JSON: syntax error at line 82, column 4"),
              std::string::npos)
        << _errors.str();
    EXPECT_EQ(Table(out, "matching_boards.csv"), "earlier\r\n");
    EXPECT_FALSE(std::filesystem::exists(out + "/memory_list_answers.csv"));
}

TEST_F(ExportCommandTest, TheTablesNeverReplaceARecordFile)
{
    // A record file given under the name of a table, in the folder the tables go to.
    const std::string out = OutputFolder("tables");
    const std::string record = out + "/matching_boards.csv";
    std::filesystem::copy_file(Pilot("phone-a/MatchingPacketData.json"), record);
    const std::string before = *TextFile::Read(record);

    // The other file is an ordinary record file, so the clash between the second input and an
    // output name is the only reason to refuse.
    EXPECT_EQ(Run({Pilot("phone-a/MemoryListPacketData.json"), record, "--out", out}), 1);

    EXPECT_NE(_errors.str().find(record + " is one of the record files read"), std::string::npos)
        << _errors.str();
    EXPECT_EQ(*TextFile::Read(record), before);
    // The refusal has to come before the first table is written, not when the clashing name is
    // reached.
    EXPECT_FALSE(std::filesystem::exists(out + "/memory_list_answers.csv"));
}

TEST_F(ExportCommandTest, WrongArgumentsAreRefused)
{
    // In order: no output folder, two kinds of source at once, --out without its value, and no
    // source.
    const std::vector<std::vector<std::string>> cases = {
        {"--data-dir", Pilot("phone-a")},
        {"--data-dir", Pilot("phone-a"), "--db-config", "settings.json", "--out", "x"},
        {"--out"},
        {"--out", "x"},
    };
    for (const std::vector<std::string>& arguments : cases)
    {
        EXPECT_EQ(Run(arguments), 1) << arguments.size();
        EXPECT_NE(_errors.str().find("solvenne export: "), std::string::npos) << _errors.str();
    }
    // Asking for help is not a mistake, so it returns 0 and the usage goes to _output.
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_TRUE(_output.str().starts_with("usage: solvenne export")) << _output.str();
}

TEST_F(ExportCommandTest, AFailedLoginIsReportedWithoutThePassword)
{
    // The server is running but turns the login away, so the settings, password included, have
    // been read by the time the error is written.
    ResearchDbProcess server({"--refuse-logins"});
    EXPECT_EQ(Run({"--db-config", StandInDatabase::SettingsFile(server), "--out", OutputFolder("tables")}),
              1);
    EXPECT_NE(_errors.str().find("cannot connect"), std::string::npos) << _errors.str();
    EXPECT_EQ(_errors.str().find(ResearchDbProcess::PASSWORD), std::string::npos);
}

TEST_F(ExportCommandTest, TheCodebookNamesEveryExportedColumnAsTheGuideDoes)
{
    const std::string out = OutputFolder("tables");
    ASSERT_EQ(Run({"--data-dir", Pilot("phone-a"), "--out", out}), 0) << _errors.str();
    // The exported tables' headers, the codebook's rows, and the rows of the guide's codebook table, each
    // read as a researcher's tools would.
    constexpr const char* READ = R"(
import csv, json, sys
folder, guide = sys.argv[1], sys.argv[2]
def rows(name):
    with open(folder + '/' + name, newline='', encoding='utf-8') as table:
        return list(csv.reader(table))
headers = [[name, column] for name in sys.argv[3:] for column in rows(name)[0]]
codebook = rows('codebook.csv')
documented, inside = [], False
for line in open(guide, encoding='utf-8'):
    if line.startswith('#'):
        inside = line.strip() == '### Codebook'
    elif inside and line.startswith('| ') and not line.startswith('| table |') and not line.startswith('| ---'):
        documented.append([cell.strip().strip('`') for cell in line.strip().strip('|').split(' | ')])
print(json.dumps({'headers': headers, 'codebook': codebook, 'documented': documented}))
)";
    std::vector<std::string> arguments = {out, std::string(SOLVENNE_SOURCE_DIR) + "/docs/research-data.md"};
    // The order of TABLES matters here: the script joins the headers in the order of its
    // arguments, and the result is compared with the codebook's rows one by one. A new table must
    // take the same place in TABLES as in the codebook.
    arguments.insert(arguments.end(), std::begin(TABLES), std::end(TABLES));
    const PythonScript python = PythonScript::Run(READ, arguments);
    ASSERT_EQ(python.ExitCode, 0) << python.Output;
    const nlohmann::json read = nlohmann::json::parse(python.Output);

    const nlohmann::json& codebook = read["codebook"];
    ASSERT_FALSE(codebook.empty());
    EXPECT_EQ(codebook[0], nlohmann::json({"table", "column", "type", "unit", "meaning", "allowed_values"}));
    nlohmann::json named = nlohmann::json::array();
    // Starts at 1 to pass over the codebook's own header. The meaning and the allowed values must
    // be filled in for each column; the type and unit are not checked for being empty.
    for (size_t i = 1; i < codebook.size(); ++i)
    {
        named.push_back({codebook[i][0], codebook[i][1]});
        EXPECT_FALSE(codebook[i][4].get<std::string>().empty()) << codebook[i];
        EXPECT_FALSE(codebook[i][5].get<std::string>().empty()) << codebook[i];
    }
    // Compared as ordered lists, so a column that is missing, added, repeated or out of place in
    // the codebook fails.
    EXPECT_EQ(named, read["headers"]);
    // All six cells have to agree, so a change to the codebook needs the same change in the guide.
    // The script reads only the table rows between the Codebook heading and the next line starting
    // with #, and it splits cells at " | ", so that sequence cannot be used inside a cell.
    EXPECT_EQ(read["documented"], nlohmann::json(codebook.begin() + 1, codebook.end()));
}

TEST_F(ExportCommandTest, DamageFoundPartWayThroughAFileChangesNoTable)
{
    const std::string out = OutputFolder("tables");
    ASSERT_EQ(Run({"--data-dir", Pilot("phone-b"), "--out", out}), 0) << _errors.str();
    const std::string before = Table(out, "memory_list_answers.csv");
    const std::vector<MemoryListPacket> answers =
        Read("phone-a/MemoryListPacketData.json").Records.Of<MemoryListPacket>();
    // Two good records stand before the one to be damaged, so reading is well under way when the
    // fault is met.
    std::string text = JSONUtils::ToJSON(std::vector{answers.at(0), answers.at(1), answers.at(0)}, true);
    // rfind takes the key of the last record, and the quote in front makes it match the whole key,
    // not the end of a longer one.
    const size_t last = text.rfind("\"Accuracy\": ");
    // Replaces the text from the key up to the comma after its number. The file remains valid JSON
    // with a value of the wrong type, so it fails at that field and not as a syntax error.
    text.replace(last, text.find(',', last) - last, "\"Accuracy\": \"high\"");
    const std::string file = OutputFolder("typed") + "/MemoryListPacketData.json";
    TextFile::WriteAtomically(file, text);

    EXPECT_EQ(Run({file, "--out", out}), 1);
    // Items is counted from 0, so the third record is Items[2].
    EXPECT_NE(_errors.str().find(file + " is damaged (Items[2].Accuracy: expected a number"),
              std::string::npos)
        << _errors.str();
    EXPECT_EQ(Table(out, "memory_list_answers.csv"), before);
    // No half-written table is left beside the tables.
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(out))
    {
        ++files;
    }
    // The first run left seven tables and the codebook, 8 files; a temporary file left behind by
    // the failed run would make it 9.
    EXPECT_EQ(files, std::size(TABLES) + 1) << "the tables and the codebook";
}
