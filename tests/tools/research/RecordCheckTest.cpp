// The consistency checks of research records and "solvenne check" over the pilot's record files.
#include "PilotFixture.h"
#include "tools/research/CheckCommand.h"
#include "tools/research/RecordChecker.h"

#include <cmath>
#include <functional>
#include <sstream>

namespace
{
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
    return RecordFile::Read(std::string(SOLVENNE_SOURCE_DIR) +
                            "/tests/tools/research/fixtures/pilot/phone-a/MemoryListPacketData.json")
        .MemoryList.at(0);
}

// The pilot's 2x2 board: a wrong turn, then two pairs.
MatchingPacket BoardWithWrongTurn()
{
    return RecordFile::Read(std::string(SOLVENNE_SOURCE_DIR) +
                            "/tests/tools/research/fixtures/pilot/phone-a/MatchingPacketData.json")
        .Matching.at(0);
}
} // namespace

class RecordCheckTest : public PilotFixture
{
};

TEST_F(RecordCheckTest, EveryRecordOfThePilotIsSound)
{
    for (const char* part : {"phone-a/MemoryListPacketData.json", "phone-a/MatchingPacketData.json",
                             "phone-b/MemoryListPacketData.json", "phone-b/MatchingPacketData.json"})
    {
        const RecordFile file = Read(part);
        EXPECT_EQ(file.Damage, "") << part;
        EXPECT_GT(file.RecordCount(), 0u) << part;
        for (const MemoryListPacket& record : file.MemoryList)
        {
            EXPECT_EQ(Joined(RecordChecker::Problems(record)), "") << part;
        }
        // phone-b's 3x3 board counts 5 turns for 4 records: one press of its empty card records no turn.
        for (const MatchingPacket& record : file.Matching)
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
    record.GUID = std::string(32, 'a');
    record.WordPool = {"w1", "w2", "w3", "w4", "w5", "lure"};
    record.WordsShown = {"w1", "w2", "w3", "w4", "w5"};
    record.SelectedWords = {"w1", "w2", "w3", "lure"};
    record.FalseMemoryWords = {"lure"};
    const struct
    {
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
        EXPECT_EQ(RecordChecker::Problems(record).empty(), sound) << accuracy;
    }

    // More false words than hits clamp to 0.
    record.SelectedWords = {"w1", "lure"};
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
    MatchingPacket upper = BoardWithWrongTurn();
    for (char& digit : upper.GUID)
    {
        digit = static_cast<char>(std::toupper(digit));
    }
    EXPECT_EQ(Joined(RecordChecker::Problems(upper)), "");
}

class CheckCommandTest : public PilotFixture
{
protected:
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
    EXPECT_EQ(Run({Pilot("phone-a/MatchingPacketData.json"), Damaged()}), 1);
    EXPECT_NE(_output.str().find(Damaged() + ": damaged: not JSON: syntax error at line 82, column 4"),
              std::string::npos)
        << _output.str();
    EXPECT_NE(_output.str().find("\n  1 whole record comes before the damage\n"), std::string::npos)
        << _output.str();
    EXPECT_NE(_output.str().find("1 of 2 files have findings."), std::string::npos) << _output.str();
}

TEST_F(CheckCommandTest, InconsistentRecordsAreListedUnderTheirFileAndTheFileIsLeftAlone)
{
    MemoryListPacket record = AnswerWithFalseWord();
    record.ParticipantID = "P-07";
    record.FalseMemoryWords = {"bed", "lion", "awake"};
    const std::string path = OutputFolder("shared") + "/answers from P-07.json";
    const std::string text = JSONUtils::ToJSON(std::vector{AnswerWithFalseWord(), record}, true);
    TextFile::WriteAtomically(path, text);
    const auto written = std::filesystem::last_write_time(path);

    EXPECT_EQ(Run({path}), 1);

    EXPECT_EQ(_output.str(), path + ": 2 memory list records, 1 inconsistent\n"
                                    "  record 2 (participant P-07): the false word \"bed\" was shown\n"
                                    "  record 2 (participant P-07): the false word \"awake\" was not picked\n"
                                    "The file has findings.\n");
    EXPECT_EQ(*TextFile::Read(path), text);
    EXPECT_EQ(std::filesystem::last_write_time(path), written);
}

TEST_F(CheckCommandTest, WhatCannotBeReadExitsWithTwo)
{
    const std::string empty = OutputFolder("empty");
    struct Case
    {
        std::vector<std::string> Arguments;
        const char* Output;
        const char* Error;
    };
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
    TextFile::WriteAtomically(path, R"({"Items": [{"GridSize": "2x2", "Accuracy": "high"}]})");
    EXPECT_EQ(Run({path}), 1);
    EXPECT_EQ(_output.str(), path + ": damaged: Items[0].Accuracy: expected a number, found string \"high\"\n"
                                    "  no whole record comes before the damage\nThe file has findings.\n");
}

TEST_F(CheckCommandTest, AnEmptyFileHoldsNoRecordsAsInTheGame)
{
    const std::string path = OutputFolder("cut") + "/MatchingPacketData.json";
    TextFile::WriteAtomically(path, "");
    EXPECT_EQ(Run({path}), 0);
    EXPECT_EQ(_output.str(), path + ": 0 matching records, all sound\nThe file is sound.\n");
}
