// The consistency checks of research records and "solvenne check" over the pilot's record files.
#include "PilotFixture.h"
#include "tools/research/RecordStreamSplitter.h"
#include "StandInDatabase.h"
#include "tools/research/CheckCommand.h"
#include "tools/research/RecordChecker.h"

#include <cmath>
#include <functional>
#include <sstream>

namespace
{
// Ends each finding with a line break, so that "" means no finding at all and a failed test prints
// a readable list.
std::string Joined(const std::vector<std::string>& inProblems)
{
    std::string text;
    for (const std::string& problem : inProblems)
    {
        text += problem + "\n";
    }
    return text;
}

// The pilot's answer with a false word: 8 of 10 words shown, 6 hits and "lion" picked.
MemoryListPacket AnswerWithFalseWord()
{
    // Reads the file anew on each call, so a test can damage its copy without touching another's.
    // The path is spelled out because Pilot() is a protected member of the fixture and this is a
    // free function. at() throws if the file yields no answer.
    return RecordFile::Read(std::string(SOLVENNE_SOURCE_DIR) +
                            "/tests/tools/research/fixtures/pilot/phone-a/MemoryListPacketData.json")
        .Records.Of<MemoryListPacket>()
        .at(0);
}

// The pilot's 2x2 board: a wrong turn, then two pairs.
MatchingPacket BoardWithWrongTurn()
{
    // Read anew on each call like the answer above. The cases below count on its three turns, two
    // of them matched.
    return RecordFile::Read(std::string(SOLVENNE_SOURCE_DIR) +
                            "/tests/tools/research/fixtures/pilot/phone-a/MatchingPacketData.json")
        .Records.Of<MatchingPacket>()
        .at(0);
}

// A change to one of the pilot's records, an answer or a board, and a finding that it must give.
struct DamageCase
{
    const char* Name;
    // A case sets this or DamageBoard and leaves the other null; the one that is set decides which
    // kind of record is loaded.
    std::function<void(MemoryListPacket&)> DamageAnswer;
    std::function<void(MatchingPacket&)> DamageBoard;
    // A part of the finding's text is enough, as it is searched for and not compared.
    std::string Problem;
};

// Loads a fresh record for each case, damages it and looks for the expected finding in all that
// the checker says.
void ExpectFindings(const std::vector<DamageCase>& inCases)
{
    for (const DamageCase& testCase : inCases)
    {
        std::string problems;
        if (testCase.DamageAnswer)
        {
            MemoryListPacket record = AnswerWithFalseWord();
            testCase.DamageAnswer(record);
            problems = Joined(RecordChecker::Problems(record));
        }
        else
        {
            MatchingPacket record = BoardWithWrongTurn();
            // Reached when DamageAnswer is null, so DamageBoard must be set here: calling an empty
            // std::function throws.
            testCase.DamageBoard(record);
            problems = Joined(RecordChecker::Problems(record));
        }
        // Not fatal, so one failing case does not hide the rest. Further findings are allowed,
        // because one damaged field can contradict several others.
        EXPECT_NE(problems.find(testCase.Problem), std::string::npos) << testCase.Name << ":\n" << problems;
    }
}
} // namespace

// Adds nothing to the pilot fixture but gives these tests a suite name of their own.
class RecordCheckTest : public PilotFixture
{
};

TEST_F(RecordCheckTest, EveryRecordOfThePilotIsSound)
{
    for (const char* part : {"phone-a/MemoryListPacketData.json", "phone-a/MatchingPacketData.json",
                             "phone-b/MemoryListPacketData.json", "phone-b/MatchingPacketData.json"})
    {
        const RecordFile file = Read(part);
        // These two checks keep the loops below from passing on nothing: a file that could not be
        // read, or held no records, would give no findings either.
        EXPECT_EQ(file.Damage, "") << part;
        EXPECT_GT(file.RecordCount(), 0u) << part;
        // Both loops run for each file, so the list of files need not say which kind of record
        // each one holds.
        for (const MemoryListPacket& record : file.Records.Of<MemoryListPacket>())
        {
            EXPECT_EQ(Joined(RecordChecker::Problems(record)), "") << part;
        }
        // phone-b's 3x3 board counts 5 turns for 4 records: one press of its empty card records no turn.
        for (const MatchingPacket& record : file.Records.Of<MatchingPacket>())
        {
            EXPECT_EQ(Joined(RecordChecker::Problems(record)), "") << part;
        }
    }
}

TEST_F(RecordCheckTest, EachInconsistencyOfAMemoryListAnswerIsNamed)
{
    struct Case
    {
        const char* Name;
        std::function<void(MemoryListPacket&)> Damage;
        const char* Problem;
    };
    // Each change breaks one rule, but may upset others: "pillow" also makes 9 shown words, to
    // which the stored accuracy no longer fits. The accuracy case stores 6 / 8 = 0.75, which
    // leaves out the false word; the right value is (6 - 1) / 8 = 0.625. The identifier with
    // hyphens has 32 digits, but 36 characters.
    const Case cases[] = {
        {"shown word outside the pool", [](MemoryListPacket& r) { r.WordsShown.push_back("pillow"); },
         "the shown word \"pillow\" is not in the word pool"},
        {"false word that was shown", [](MemoryListPacket& r) { r.FalseMemoryWords.push_back("bed"); },
         "the false word \"bed\" was shown"},
        {"false word not picked", [](MemoryListPacket& r) { r.FalseMemoryWords.push_back("awake"); },
         "the false word \"awake\" was not picked"},
        {"unshown pick missing from the false words", [](MemoryListPacket& r) { r.FalseMemoryWords.clear(); },
         "the picked word \"lion\" was never shown but is not among the false words"},
        {"accuracy without the false word", [](MemoryListPacket& r) { r.Accuracy = 0.75f; },
         "the accuracy 0.75 does not follow from the words (6 hits, 1 false words, 8 shown words give "
         "0.625)"},
        {"identifier with hyphens",
         [](MemoryListPacket& r) { r.GUID = "3f2a9c0d-1e7b-4c6a-8d5e-0f1a2b3c4d5e"; },
         "the identifier \"3f2a9c0d-1e7b-4c6a-8d5e-0f1a2b3c4d5e\" is not 32 hexadecimal digits"},
        {"identifier too short", [](MemoryListPacket& r) { r.GUID = "3f2a"; },
         "is not 32 hexadecimal digits"},
    };
    for (const Case& testCase : cases)
    {
        // Loaded inside the loop, so that each case starts from the sound answer.
        MemoryListPacket record = AnswerWithFalseWord();
        testCase.Damage(record);
        const std::string problems = Joined(RecordChecker::Problems(record));
        EXPECT_NE(problems.find(testCase.Problem), std::string::npos) << testCase.Name << ":\n" << problems;
    }
}

TEST_F(RecordCheckTest, AccuracyIsTheOneDivisionOrTheEarlierSum)
{
    // 5 shown words, 3 hits, then 1 false word in pool order: 2 / 5 in one division is 0.4f, while summing
    // 1 / 5 per word ends one step above it.
    MemoryListPacket record;
    // Any 32 hexadecimal digits will do; the record has to be sound in all but its accuracy, as
    // the loop asks whether there are findings at all.
    record.GUID = std::string(32, 'a');
    record.WordPool = {"w1", "w2", "w3", "w4", "w5", "lure"};
    record.WordsShown = {"w1", "w2", "w3", "w4", "w5"};
    record.SelectedWords = {"w1", "w2", "w3", "lure"};
    record.FalseMemoryWords = {"lure"};
    const struct
    {
        // The neighbouring floats show that the check is exact and one-sided: the step above 0.4f
        // is accepted because the sum can end there, the step below is not. 0.6 is 3 / 5, which
        // ignores the false word.
        float Accuracy;
        bool Sound;
    } cases[] = {{0.4f, true},
                 {std::nextafter(0.4f, 1.0f), true},
                 {std::nextafter(0.4f, 0.0f), false},
                 {0.6f, false},
                 {NAN, false}};
    for (const auto& [accuracy, sound] : cases)
    {
        record.Accuracy = accuracy;
        // Compares yes with no: no findings for the accepted values, and at least one for the
        // others.
        EXPECT_EQ(RecordChecker::Problems(record).empty(), sound) << accuracy;
    }

    // More false words than hits clamp to 0.
    record.SelectedWords = {"w1", "lure"};
    // The second lure goes into the pool, the picks and the false words alike, so that the
    // accuracy alone is in question: 1 hit less 2 false words over 5 gives -0.2, stored as 0.
    record.WordPool.push_back("lure2");
    record.SelectedWords.push_back("lure2");
    record.FalseMemoryWords = {"lure", "lure2"};
    record.Accuracy = 0.0f;
    EXPECT_EQ(Joined(RecordChecker::Problems(record)), "");
}

TEST_F(RecordCheckTest, EachInconsistencyOfAMatchingBoardIsNamed)
{
    struct Case
    {
        const char* Name;
        std::function<void(MatchingPacket&)> Damage;
        const char* Problem;
    };
    // Turns[2] is turn 3 in the findings, which count from 1. A count above the recorded turns is
    // accepted for a board with an empty card, but a 2x2 board has none, so 4 against 3 is a
    // finding. The accuracy is matched turns over turns, 2 / 3.
    const Case cases[] = {
        {"timing going back", [](MatchingPacket& r) { r.Turns[2].Timing = 2.0f; },
         "turn 3: the timing 2 s is earlier than the previous turn's 2.75 s"},
        {"count above the turns of a board without empty card", [](MatchingPacket& r) { r.NumOfTurns = 4; },
         "the turn count 4 disagrees with the 3 turns recorded"},
        {"count below the turns", [](MatchingPacket& r) { r.NumOfTurns = 2; },
         "the turn count 2 disagrees with the 3 turns recorded"},
        {"accuracy ignoring the wrong turn", [](MatchingPacket& r) { r.Accuracy = 1.0f; },
         "the accuracy 1 does not follow from the turns (2 of 3 matched give 0.6666667)"},
        {"selection of one card", [](MatchingPacket& r) { r.Turns[0].Selection = "1x1"; },
         "turn 1: the selection \"1x1\" is not two cards"},
        {"grid size that is no size", [](MatchingPacket& r) { r.GridSize = "large"; },
         "the grid size \"large\" is not columns x rows"},
        {"identifier in capitals is fine, other letters are not", [](MatchingPacket& r) { r.GUID[0] = 'g'; },
         "is not 32 hexadecimal digits"},
    };
    for (const Case& testCase : cases)
    {
        MatchingPacket record = BoardWithWrongTurn();
        testCase.Damage(record);
        const std::string problems = Joined(RecordChecker::Problems(record));
        EXPECT_NE(problems.find(testCase.Problem), std::string::npos) << testCase.Name << ":\n" << problems;
    }
    // The other half of the identifier rule: capitals are accepted, so the whole identifier is
    // raised and must give no finding.
    MatchingPacket upper = BoardWithWrongTurn();
    for (char& digit : upper.GUID)
    {
        // toupper leaves the digits 0 to 9 as they are and returns an int, hence the cast.
        digit = static_cast<char>(std::toupper(digit));
    }
    EXPECT_EQ(Joined(RecordChecker::Problems(upper)), "");
}

TEST_F(RecordCheckTest, ImpossibleTimesAndRatesAreNamedByTheirField)
{
    // The null among the two functions marks whether a case is for an answer or a board. NaN
    // stands for a null in the file and is called missing, not infinite. Minus infinity is
    // expected as not finite rather than as negative, so the order of the checker's tests shows in
    // the text.
    const std::vector<DamageCase> cases = {
        {"negative response time", [](MemoryListPacket& r) { r.ResponseTime = -1.5f; }, nullptr,
         "the ResponseTime -1.5 is negative"},
        {"infinite response time", [](MemoryListPacket& r) { r.ResponseTime = INFINITY; }, nullptr,
         "the ResponseTime Inf is not a finite number"},
        {"response time null", [](MemoryListPacket& r) { r.ResponseTime = NAN; }, nullptr,
         "the ResponseTime is missing (null)"},
        {"negative average response time", [](MemoryListPacket& r) { r.AverageResponseTime = -2.0f; },
         nullptr, "the AverageResponseTime -2 is negative"},
        {"negative display rate", [](MemoryListPacket& r) { r.WordDisplayRate = -0.5f; }, nullptr,
         "the WordDisplayRate -0.5 is negative"},
        {"infinite display rate", [](MemoryListPacket& r) { r.WordDisplayRate = -INFINITY; }, nullptr,
         "the WordDisplayRate -Inf is not a finite number"},
        {"negative time spent", nullptr, [](MatchingPacket& r) { r.TimeSpent = -3.0f; },
         "the TimeSpent -3 is negative"},
        {"infinite time spent", nullptr, [](MatchingPacket& r) { r.TimeSpent = INFINITY; },
         "the TimeSpent Inf is not a finite number"},
        {"negative first timing", nullptr, [](MatchingPacket& r) { r.Turns[0].Timing = -1.0f; },
         "the Timing of turn 1 -1 is negative"},
        {"infinite last timing", nullptr, [](MatchingPacket& r) { r.Turns.back().Timing = INFINITY; },
         "the Timing of turn 3 Inf is not a finite number"},
        {"null timing", nullptr, [](MatchingPacket& r) { r.Turns[1].Timing = NAN; },
         "the Timing of turn 2 is missing (null)"},
    };
    ExpectFindings(cases);

    // Empty histories give no average: null is what the game writes then.
    MemoryListPacket firstAnswer = AnswerWithFalseWord();
    // The same NaN in ResponseTime is a finding above; here it must pass, so the two fields cannot
    // share one rule.
    firstAnswer.AverageResponseTime = NAN;
    EXPECT_EQ(Joined(RecordChecker::Problems(firstAnswer)), "");
}

TEST_F(RecordCheckTest, ATextNoColumnCanHoldIsNamedAsLeftOutOfTheUpload)
{
    // Repeats a whole text, which std::string(count, char) cannot do for characters of several
    // bytes.
    const auto repeated = [](const std::string& inText, int inCount)
    {
        std::string text;
        for (int i = 0; i < inCount; ++i)
        {
            text += inText;
        }
        return text;
    };
    // Lengths are counted in UTF-16 units. The emoji lies outside the basic plane and takes two
    // units, so 17 of them make 34, though they are 68 bytes in UTF-8. The 257 letters are one
    // more than the participant column holds.
    const std::vector<DamageCase> cases = {
        {"participant ID", [](MemoryListPacket& r) { r.ParticipantID = std::string(257, 'x'); }, nullptr,
         "the ParticipantID is 257 characters (UTF-16 units) long, but its database column holds at most "
         "256, so the upload leaves the record out"},
        {"language of emoji", [&](MemoryListPacket& r) { r.Language = repeated("🙂", 17); }, nullptr,
         "the Language is 34 characters"},
        {"theme", nullptr, [](MatchingPacket& r) { r.Theme = std::string(129, 't'); },
         "the Theme is 129 characters"},
        {"grid size", nullptr, [](MatchingPacket& r) { r.GridSize = std::string(33, '2'); },
         "the GridSize is 33 characters"},
    };
    ExpectFindings(cases);
    MemoryListPacket atWidth = AnswerWithFalseWord();
    // The limit itself is allowed. Each of these characters is one UTF-16 unit but three bytes in
    // UTF-8, so a check that counted the 768 bytes would wrongly report the record.
    atWidth.ParticipantID = repeated("参", 256);
    EXPECT_EQ(Joined(RecordChecker::Problems(atWidth)), "");
}

class CheckCommandTest : public PilotFixture
{
protected:
    // Empties both streams first, so that they hold the text of the latest run alone. A test that
    // needs an earlier output must copy it before running again.
    int Run(const std::vector<std::string>& inArguments)
    {
        _output.str("");
        _errors.str("");
        return CheckCommand::Run(inArguments, _output, _errors);
    }

    std::ostringstream _output;
    std::ostringstream _errors;
};

TEST_F(CheckCommandTest, SoundFoldersExitWithZero)
{
    // The whole output is compared, which also fixes the order: folders as given, the memory list
    // file before the matching file in each, and "record" or "records" by the count.
    EXPECT_EQ(Run({"--data-dir", Pilot("phone-a"), "--data-dir", Pilot("phone-b")}), 0) << _errors.str();
    EXPECT_EQ(_output.str(),
              Pilot("phone-a/MemoryListPacketData.json") + ": 2 memory list records, all sound\n" +
                  Pilot("phone-a/MatchingPacketData.json") + ": 1 matching record, all sound\n" +
                  Pilot("phone-b/MemoryListPacketData.json") + ": 1 memory list record, all sound\n" +
                  Pilot("phone-b/MatchingPacketData.json") +
                  ": 1 matching record, all sound\nAll 4 files are sound.\n");
}

TEST_F(CheckCommandTest, ADamagedFileIsReportedWithItsLineAndColumnAndExitsWithOne)
{
    // A sound file goes first, to show that damage in one file decides the exit code and that the
    // closing count separates the two.
    EXPECT_EQ(Run({Pilot("phone-a/MatchingPacketData.json"), Damaged()}), 1);
    EXPECT_NE(_output.str().find(Damaged() + ": damaged: not JSON: syntax error at line 82, column 4"),
              std::string::npos)
        << _output.str();
    // The records ahead of the cut are still counted, so a damaged file tells how much of it can
    // be read.
    EXPECT_NE(_output.str().find("\n  1 whole record comes before the damage\n"), std::string::npos)
        << _output.str();
    EXPECT_NE(_output.str().find("1 of 2 files have findings."), std::string::npos) << _output.str();
}

TEST_F(CheckCommandTest, InconsistentRecordsAreListedUnderTheirFileAndTheFileIsLeftAlone)
{
    // The second record in the file. "lion" is a rightful false word and must not be reported,
    // while "bed" was shown and "awake" was not picked.
    MemoryListPacket record = AnswerWithFalseWord();
    record.ParticipantID = "P-07";
    record.FalseMemoryWords = {"bed", "lion", "awake"};
    // Not one of the game's file names, so the kind of record has to come from the content.
    const std::string path = OutputFolder("shared") + "/answers from P-07.json";
    const std::string text = JSONUtils::ToJSON(std::vector{AnswerWithFalseWord(), record}, true);
    TextFile::WriteAtomically(path, text);
    // Taken before the check runs, for the comparison at the end.
    const auto written = std::filesystem::last_write_time(path);

    EXPECT_EQ(Run({path}), 1);

    // The exact text leaves no room for an accuracy finding, though three false words are now
    // listed: the stored 0.625 must still be accepted.
    EXPECT_EQ(_output.str(), path + ": 2 memory list records, 1 inconsistent\n"
                                    "  record 2 (participant P-07): the false word \"bed\" was shown\n"
                                    "  record 2 (participant P-07): the false word \"awake\" was not picked\n"
                                    "The file has findings.\n");
    EXPECT_EQ(*TextFile::Read(path), text);
    // The time catches a rewrite with the same bytes, which comparing the text would miss.
    EXPECT_EQ(std::filesystem::last_write_time(path), written);
}

// A file of several read blocks is checked as it streams past: a finding deep in it is numbered as in the file,
// and damage that shows only past the first blocks is told as for the file read whole.
TEST_F(CheckCommandTest, AFileOfManyBlocksIsCheckedAsItIsRead)
{
    // Copies of one sound answer, so that the record changed below is the one that can give a
    // finding.
    std::vector<MemoryListPacket> records(3000, AnswerWithFalseWord());
    // Index 2499 is record 2500 in the report, which counts from 1. It lies about five sixths into
    // the file, so its number is right only if the count carries on from block to block.
    records[2499].ParticipantID = "P-2500";
    records[2499].FalseMemoryWords.push_back("bed");
    const std::string text = JSONUtils::ToJSON(records, true);
    // Guards the purpose of the test: if the block size grew past the file, the checks below would
    // still pass without crossing a block.
    ASSERT_GT(text.size(), 3 * RecordStreamSplitter::BLOCK);
    const std::string path = OutputFolder("big") + "/MemoryListPacketData.json";
    TextFile::WriteAtomically(path, text);
    EXPECT_EQ(Run({path}), 1);
    EXPECT_EQ(_output.str(), path + ": 3000 memory list records, 1 inconsistent\n"
                                    "  record 2500 (participant P-2500): the false word \"bed\" was shown\n"
                                    "The file has findings.\n");

    const std::string cut = OutputFolder("cut") + "/MemoryListPacketData.json";
    // Keeps the first four fifths, about 2400 of the 3000 records, so the end of the list is
    // missing and the changed record is cut away with it.
    TextFile::WriteAtomically(cut, text.substr(0, text.size() * 4 / 5));
    std::ostringstream streamed;
    std::ostringstream whole;
    RecordFile read;
    // The same file is checked in two ways, streamed and through a RecordFile, and both reports
    // are printed for comparison.
    CheckCommand::Print(FileCheck::Streamed(cut), streamed);
    CheckCommand::Print(FileCheck::Of(cut, read), whole);
    // Checked before the comparison, since two reports that both missed the damage would be equal
    // too.
    EXPECT_NE(streamed.str().find(": damaged: "), std::string::npos) << streamed.str();
    EXPECT_EQ(streamed.str(), whole.str());
}

TEST_F(CheckCommandTest, WhatCannotBeReadExitsWithTwo)
{
    // This folder exists but has no record files, unlike "no-such-folder" below; the two cases
    // have different messages.
    const std::string empty = OutputFolder("empty");
    struct Case
    {
        std::vector<std::string> Arguments;
        // An empty text is found in any output, so "" in this field or the next means that the
        // stream is not checked for that case.
        const char* Output;
        const char* Error;
    };
    // In the first case a sound file stands beside the missing one, and the exit code must still
    // be 2. A missing file is told in the report on the output stream, while wrong arguments and
    // folders go to the error stream.
    const Case cases[] = {
        {{Pilot("phone-a/MatchingPacketData.json"), Pilot("missing.json")},
         "missing.json does not exist",
         ""},
        {{"--data-dir", empty}, "", "holds neither MemoryListPacketData.json nor MatchingPacketData.json"},
        {{"--data-dir", Pilot("no-such-folder")}, "", "no-such-folder is not a folder"},
        {{}, "", "no record files given"},
        {{"--verbose"}, "", "unknown option --verbose"},
    };
    for (const Case& testCase : cases)
    {
        EXPECT_EQ(Run(testCase.Arguments), 2) << testCase.Output << testCase.Error;
        EXPECT_NE(_output.str().find(testCase.Output), std::string::npos) << _output.str();
        EXPECT_NE(_errors.str().find(testCase.Error), std::string::npos) << _errors.str();
    }
}

TEST_F(CheckCommandTest, TheColumnOfASyntaxErrorCountsCharacters)
{
    const std::string path = OutputFolder("typed") + "/shared.json";
    TextFile::WriteAtomically(path, "{\"Items\": [\n  {\"GUID\": \"x\", தமிழ் }\n]}");
    EXPECT_EQ(Run({path}), 1);
    EXPECT_NE(_output.str().find(path + ": damaged: not JSON: syntax error at line 2, column 17 (byte 29)"),
              std::string::npos)
        << _output.str();
}

TEST_F(CheckCommandTest, AMemberOfTheWrongTypeDamagesTheFile)
{
    const std::string path = OutputFolder("typed") + "/MatchingPacketData.json";
    // Valid JSON with a text where a number belongs, so the damage is told by the member's path
    // and not by line and column. The path counts from 0, unlike the record numbers in findings.
    TextFile::WriteAtomically(path, R"({"Items": [{"GridSize": "2x2", "Accuracy": "high"}]})");
    EXPECT_EQ(Run({path}), 1);
    EXPECT_EQ(_output.str(), path + ": damaged: Items[0].Accuracy: expected a number, found string \"high\"\n"
                                    "  no whole record comes before the damage\nThe file has findings.\n");
}

TEST_F(CheckCommandTest, AnEmptyFileHoldsNoRecordsAsInTheGame)
{
    const std::string path = OutputFolder("cut") + "/MatchingPacketData.json";
    // No bytes at all are not valid JSON, yet the file has to pass as one without records. With no
    // content to go by, the word "matching" in the report can come from the file name alone.
    TextFile::WriteAtomically(path, "");
    EXPECT_EQ(Run({path}), 0);
    EXPECT_EQ(_output.str(), path + ": 0 matching records, all sound\nThe file is sound.\n");
}

TEST_F(CheckCommandTest, ANullTimingIsAFindingNamingFileRecordAndField)
{
    const std::string path = OutputFolder("edited") + "/MatchingPacketData.json";
    // Edits a copy of the text, written to a folder of the test's own, so that the pilot file
    // stays as it is.
    std::string text = *TextFile::Read(Pilot("phone-a/MatchingPacketData.json"));
    // The position just behind the first such key, where the value of turn 1 begins. The search
    // needs the file's single space after the colon.
    const size_t timing = text.find("\"Timing\": ") + std::string("\"Timing\": ").size();
    // Replaces the value up to the next comma, line break or brace, whatever its length, so the
    // rest stays valid JSON.
    text.replace(timing, text.find_first_of(",\n}", timing) - timing, "null");
    TextFile::WriteAtomically(path, text);

    EXPECT_EQ(Run({path}), 1);
    // Searched in two parts around the participant, so the test does not depend on the pilot's ID.
    EXPECT_NE(_output.str().find(path + ": 1 matching record, 1 inconsistent\n  record 1 (participant "),
              std::string::npos)
        << _output.str();
    EXPECT_NE(_output.str().find("): the Timing of turn 1 is missing (null)\n"), std::string::npos)
        << _output.str();
}

TEST_F(CheckCommandTest, RecordTextCannotSteerTheTerminal)
{
    MemoryListPacket record = AnswerWithFalseWord();
    // An escape sequence and a carriage return: printed raw, the first would change how the
    // terminal shows text and the second would send the cursor back over the start of the line.
    record.ParticipantID = "\x1b[8mP-07\rP-01";
    // The word goes into the false words, the shown words and the pool: the first two contradict
    // each other and bring the word into a finding, and the third keeps it from being named as
    // outside the pool.
    record.FalseMemoryWords.push_back("\x1b[2Jbed");
    record.WordsShown.push_back("\x1b[2Jbed");
    record.WordPool.push_back("\x1b[2Jbed");
    const std::string path = OutputFolder("shared") + "/answers.json";
    // Passes a single record rather than a vector, and the finding is still expected under record
    // 1.
    TextFile::WriteAtomically(path, JSONUtils::ToJSON(record, true));

    EXPECT_EQ(Run({path}), 1);
    // No raw escape or carriage return may be left anywhere in the output, not just in the
    // expected finding.
    EXPECT_EQ(_output.str().find('\x1b'), std::string::npos) << _output.str();
    EXPECT_EQ(_output.str().find('\r'), std::string::npos) << _output.str();
    // The escaped forms are spelled out, so dropping the characters without a trace would fail as
    // well.
    EXPECT_NE(_output.str().find("  record 1 (participant \\x1b[8mP-07\\x0dP-01): the false word "
                                 "\"\\x1b[2Jbed\" was shown\n"),
              std::string::npos)
        << _output.str();
}

TEST_F(CheckCommandTest, JSONThatIsNoListOfRecordsIsAFinding)
{
    // Two different findings: this one for a file without a list called "Items" at its top level,
    // the next for a list whose objects fit neither kind of record.
    const std::string noList = "it is not a list of records: it has no \"Items\" list";
    const std::string noKind = "its records are neither memory list answers nor matching boards";
    const struct
    {
        const char* Name;
        const char* Text;
        // Empty for the texts that must be accepted as files without records.
        std::string Damage;
    } cases[] = {
        {"MemoryListPacketData.json", "{}", noList},
        {"PlayerData.json",
         R"({"ParticipantID": "P-07", "FakeGUID": "3f2a9c0d1e7b4c6a8d5e0f1a2b3c4d5e", "Name": "Ana"})",
         noList},
        {"MatchingPacketData.json", R"({"Scores": {"Items": []}})", noList},
        {"MemoryListPacketData.json", R"({"Items": [{"Name": "Ana", "Age": 21}]})", noKind},
        {"MatchingPacketData.json", R"({"Items": [{}]})", noKind},
        {"MatchingPacketData.json", R"({"Items": []})", ""},
        {"MemoryListPacketData.json", "  {\"Version\": 2,\n \"Items\" : [ ]}", ""},
    };
    // Numbers a folder for each case, because file names repeat among the cases and the path is
    // part of the expected output.
    int folder = 0;
    for (const auto& [name, text, damage] : cases)
    {
        const std::string path = OutputFolder("given-" + std::to_string(++folder)) + "/" + name;
        TextFile::WriteAtomically(path, text);
        // An empty list is sound, while an empty object inside the list is not. An "Items" list
        // nested under another member does not count as the file's list.
        EXPECT_EQ(Run({path}), damage.empty() ? 0 : 1) << text;
        if (damage.empty())
        {
            EXPECT_NE(_output.str().find(": 0 "), std::string::npos) << _output.str();
        }
        else
        {
            EXPECT_NE(_output.str().find(path + ": damaged: " + damage + "\n"), std::string::npos)
                << _output.str();
        }
    }
}

TEST_F(CheckCommandTest, TheDatabaseGivesTheFindingsOfTheUploadedFiles)
{
    MemoryListPacket answer = Read("phone-a/MemoryListPacketData.json").Records.Of<MemoryListPacket>().at(0);
    // The words give 0.625, so this accuracy is one certain finding.
    answer.Accuracy = 0.125f;
    MatchingPacket board = Read("phone-a/MatchingPacketData.json").Records.Of<MatchingPacket>().at(0);
    // Four turns counted against three recorded, on a board without an empty card: one finding for
    // the matching file.
    board.NumOfTurns += 1;
    // The sound answer goes first, so the damaged one is record 2. The finding's number then also
    // shows whether the database gives the records back in the order of the file.
    const std::string folder = Folder(
        "inconsistent",
        {Read("phone-a/MemoryListPacketData.json").Records.Of<MemoryListPacket>().at(1), answer}, {board});
    ResearchDbProcess server;
    const std::string settings = StandInDatabase::SettingsFile(server);
    // Needs the running server and its settings file, and must come before the check that reads
    // the database.
    StandInDatabase::Upload(folder, settings);

    // Fatal, as there is nothing to compare if one of the two runs fails. The files are checked
    // after the upload, from the same folder.
    ASSERT_EQ(Run({"--data-dir", folder}), CheckCommand::INCONSISTENT) << _errors.str();
    // Copied at once, because the next run empties the stream.
    const std::string fromFiles = _output.str();
    ASSERT_EQ(Run({"--db-config", settings}), CheckCommand::INCONSISTENT) << _errors.str();
    const std::string fromDatabase = _output.str();
    // The same findings, under the tables' names instead of the files'.
    const auto findings = [](const std::string& inOutput)
    {
        // Reduces a report to what must be equal for both sources: indented lines stay whole, and
        // headings lose the file or table name in front of the first ": ".
        std::istringstream lines(inOutput);
        std::string findings;
        for (std::string line; std::getline(lines, line);)
        {
            // The last line names files or tables and is compared on its own.
            const size_t colon = line.find(": ");
            // The closing line has no ": " and so drops out here.
            if (colon != std::string::npos)
            {
                // For example, "WordMemoryData: 2 memory list records, 1 inconsistent" becomes "2
                // memory list records, 1 inconsistent", as does the heading with the file's path.
                findings += line.starts_with("  ") ? line + "\n" : line.substr(colon + 2) + "\n";
            }
        }
        return findings;
    };
    // Compared as one text, so the order of the findings has to agree too, the memory list before
    // the boards.
    EXPECT_EQ(findings(fromDatabase), findings(fromFiles)) << fromFiles << fromDatabase;
    EXPECT_TRUE(fromDatabase.starts_with("WordMemoryData: 2 memory list records, 1 inconsistent\n"))
        << fromDatabase;
    EXPECT_NE(fromDatabase.find("\nCardMatchingData: 1 matching record, 1 inconsistent\n"),
              std::string::npos);
    EXPECT_TRUE(fromDatabase.ends_with("2 of 2 tables have findings.\n")) << fromDatabase;
    EXPECT_TRUE(fromFiles.ends_with("2 of 2 files have findings.\n")) << fromFiles;
    // The settings hold the password for the connection, and the report must not repeat it.
    EXPECT_EQ(fromDatabase.find(ResearchDbProcess::PASSWORD), std::string::npos);

    // Files and a database are not read in one run: the command refuses the pair, even though each
    // works alone above.
    EXPECT_EQ(Run({"--db-config", settings, "--data-dir", folder}), CheckCommand::UNREADABLE);
    EXPECT_NE(_errors.str().find("not both"), std::string::npos) << _errors.str();
}
