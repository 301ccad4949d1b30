// A third task joins the research pipeline by its own files and one registration: its records are saved by
// the game's record code, sent by the game's upload and by "solvenne upload", beside the two tasks' records,
// and come out of export, check and report, from the files and from the database.
#include "tests/game/research/UploadFixture.h"
#include "tests/game/research/recognition/RecognitionRecord.h"
#include "tests/tools/research/recognition/RecognitionAnalysis.h"

#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "engine/core/TextFile.h"
#include "game/common/Constants.h"
#include "game/profile/DataManager.h"
#include "game/research/RecordTypes.h"
#include "game/research/ShareDataUpload.h"
#include "game/research/UploadWorker.h"
#include "tools/research/CheckCommand.h"
#include "tools/research/ExportCommand.h"
#include "tools/research/RecordAnalyses.h"
#include "tools/research/ReportCommand.h"
#include "tools/research/UploadCommand.h"

#include "ResearchSchema.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <sstream>

namespace
{
// The saved recognition records and the memory list record share this GUID, so they belong to one
// installation. The expected database rows and CSV lines are built from it as well.
const std::string GUID = "0123456789abcdef0123456789abcdef";

using Command = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);

class TaskModuleTest : public UploadFixture
{
protected:
    // The command's output; its errors fail the test.
    static std::string Run(Command inCommand, const std::vector<std::string>& inArguments, int inExitCode = 0)
    {
        std::ostringstream output, errors;
        // A wrong exit code fails the test without ending it, so the output is still returned and
        // the caller's own comparisons run too. A check that has findings ends with a code other
        // than 0, which is why the expected code is a parameter.
        EXPECT_EQ(inCommand(inArguments, output, errors), inExitCode) << errors.str() << output.str();
        return output.str();
    }

    void SetUp() override
    {
        UploadFixture::SetUp();
        // This one call has to make the task known to the game's upload as well as to the tools,
        // since no test registers it separately before uploading. It runs again for each test in
        // the process, so it relies on a repeated registration adding nothing.
        RecordAnalyses::Register(RecognitionAnalysis::Make());
        // The order of the two records matters: they are expected as database rows 0 and 1 and as
        // answers 1 and 2 of the export. Their accuracies, 0.75 and 0.5, are exact in binary, so
        // they can be compared as text.
        DataManager::AddToJSON(RecognitionRecord{GUID, "P7", "English", 9, 0.75f},
                               RecognitionRecord::FILE_NAME);
        DataManager::AddToJSON(RecognitionRecord{GUID, "P7", "Tamil", 4, 0.5f}, RecognitionRecord::FILE_NAME);
        DataManager::AddToJSON(MemoryRecord(GUID, "apple"), Constants::FILE_NAME_MEMORYLISTPACKET);
    }

    void TearDown() override
    {
        // The worker has to finish before the engine and the base fixture are taken down, or an
        // upload still running could use what they release.
        UploadWorker::Wait();
        Engine::Shutdown();
        UploadFixture::TearDown();
    }

    void ExpectEveryTaskStored()
    {
        const std::vector<DbRow> rows = TableRows(_server, RecognitionRecord::TABLE);
        // The assertion leaves only this helper, before rows[1] could be read from too short a
        // result; the calling test goes on.
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0], (DbRow{GUID, "P7", "English", "9", "0.75"}));
        EXPECT_EQ(rows[1][2], "Tamil");
        // The built-in task's record has to arrive in the same upload, so a new task cannot take
        // the place of an old one unnoticed.
        EXPECT_EQ(TableRows(_server, "WordMemoryData").size(), 1u);
    }

    // The stand-in serves the new task's table as its record type declares it.
    ResearchDbProcess _server{{"--table", RecognitionRecord::Type().TableDeclaration}};
};

TEST_F(TaskModuleTest, TheRegisteredTaskIsSavedAndUploadedByTheGame)
{
    Engine::Shutdown();
    Engine::SwitchScene(std::make_unique<Scene>("Upload"));
    auto* upload = Engine::ActiveScene()->CreateObject("ShareData")->AddComponent<ShareDataUpload>();
    std::vector<eShareDataOutcome> outcomes;
    upload->OnShareDataFinished.AddListener([&](eShareDataOutcome inOutcome)
                                            { outcomes.push_back(inOutcome); });
    upload->SetDeploymentSettingsFile(WriteSettingsFile(_server));

    upload->ShareData(true);
    // The upload runs in the worker, so the test waits for its end and only then steps one frame
    // of 16 ms. Stepped the other way round, the frame could pass while the upload was still under
    // way, with no outcome to hand to the listener.
    UploadWorker::Wait();
    HeadlessDriver::Step(0.016f);
    // Comparing the whole list also fails on a second outcome or on none.
    EXPECT_EQ(outcomes, std::vector<eShareDataOutcome>{eShareDataOutcome::Sent});
    ExpectEveryTaskStored();
}

TEST_F(TaskModuleTest, TheRegisteredTaskIsUploadedByTheUploadCommand)
{
    std::ostringstream output;
    std::ostringstream errors;
    EXPECT_EQ(
        RunUploadCommand({"--data-dir", Constants::FILE_PATH(), "--db-config", WriteSettingsFile(_server)},
                         output, errors),
        0)
        << errors.str();
    ExpectEveryTaskStored();
}

// The stand-in's own tables are the two built-in record types' tables and the memory list's item table,
// column for column.
TEST_F(TaskModuleTest, TheStandInsTablesAreThoseOfTheBuiltInRecordTypes)
{
    std::vector<std::pair<std::string, std::string>> tables;
    for (const RecordType& type : RecordTypes::All())
    {
        if (type.Table != RecognitionRecord::TABLE)
        {
            tables.emplace_back(type.Table, type.TableDeclaration);
        }
    }
    // The item table belongs to no record type of its own, so its declaration is taken from a row
    // of empty values; only the columns matter here.
    tables.emplace_back(ResearchRow::ITEM_TABLE, ResearchRow::ItemRow(MemoryListPacket{}, MemoryListItem{}, 0)
                                                     .TableDeclaration(ResearchRow::ITEM_TABLE));
    for (const auto& entry : tables)
    {
        const std::string& table = entry.first;
        const std::string& declaration = entry.second;
        const std::optional<SchemaTable> declared = ResearchSchema::ParseTable(declaration);
        ASSERT_TRUE(declared) << declaration;
        const auto served = std::find_if(ResearchSchema::Tables().begin(), ResearchSchema::Tables().end(),
                                         [&](const SchemaTable& inTable) { return inTable.Name == table; });
        ASSERT_NE(served, ResearchSchema::Tables().end()) << table;
        // The loop indexes both column lists by the served table's length, so equal lengths are a
        // precondition. Columns are compared by position, and two swapped columns fail.
        ASSERT_EQ(declared->Columns.size(), served->Columns.size()) << table;
        for (size_t i = 0; i < served->Columns.size(); ++i)
        {
            EXPECT_EQ(declared->Columns[i].Name, served->Columns[i].Name) << table;
            EXPECT_EQ(declared->Columns[i].Type, served->Columns[i].Type) << served->Columns[i].Name;
            EXPECT_EQ(declared->Columns[i].MaxChars, served->Columns[i].MaxChars) << served->Columns[i].Name;
        }
    }
}

TEST_F(TaskModuleTest, ARegistrationMadeTwiceRegistersTheTaskOnce)
{
    // The count is taken after SetUp and already includes the task, so the second registration
    // must leave it unchanged.
    const size_t count = RecordTypes::All().size();
    RecordTypes::Register(RecognitionRecord::Type());
    EXPECT_EQ(RecordTypes::All().size(), count);
    EXPECT_EQ(RecordTypes::All().back().Table, RecognitionRecord::TABLE);
}
} // namespace

namespace
{
TEST_F(TaskModuleTest, TheRegisteredTaskComesOutOfTheExportWithItsCodebook)
{
    const std::string out = Constants::FILE_PATH() + "/tables";
    const std::string listing =
        Run(&ExportCommand::Run, {"--data-dir", Constants::FILE_PATH(), "--out", out});
    EXPECT_NE(listing.find("recognition_answers.csv: 2 rows\n"), std::string::npos) << listing;
    EXPECT_NE(listing.find("memory_list_answers.csv: 1 rows\n"), std::string::npos) << listing;
    // The file is compared byte for byte, with its CRLF line ends. The answer column numbers the
    // installation's records from 1, and the language saved with each record is not among the
    // columns.
    EXPECT_EQ(TextFile::Read(out + "/recognition_answers.csv").value_or(""),
              "guid,participant_id,answer,words_recognised,accuracy\r\n" + GUID + ",P7,1,9,0.75\r\n" + GUID +
                  ",P7,2,4,0.5\r\n");
    const std::string codebook = TextFile::Read(out + "/codebook.csv").value_or("");
    // The match stops after the "count," column, so the rest of the codebook line can be reworded
    // freely.
    EXPECT_NE(codebook.find("recognition_answers.csv,words_recognised,integer,count,"), std::string::npos)
        << codebook;
}

TEST_F(TaskModuleTest, TheRegisteredTaskIsCheckedWithItsOwnChecks)
{
    // An accuracy of 1.5 lies above the upper limit of 1. Appended after the two sound records, it
    // is the "record 3" of the expected finding.
    DataManager::AddToJSON(RecognitionRecord{GUID, "P8", "Malay", 3, 1.5f}, RecognitionRecord::FILE_NAME);
    const std::string path = Constants::FILE_PATH() + RecognitionRecord::FILE_NAME;
    // Only the recognition file is named, not the data folder, so the memory list record adds
    // nothing to the output and the whole text can be compared.
    const std::string found = Run(&CheckCommand::Run, {path}, CheckCommand::INCONSISTENT);
    EXPECT_EQ(found, path +
                         ": 3 recognition records, 1 inconsistent\n  record 3 (participant P8): the accuracy "
                         "1.5 is not a share from 0 to 1\nThe file has findings.\n");
}

TEST_F(TaskModuleTest, TheRegisteredTaskHasItsPlaceInTheReport)
{
    const std::string page = Constants::FILE_PATH() + "/report.html";
    Run(&ReportCommand::Run, {"--data-dir", Constants::FILE_PATH(), "--out", page});
    const std::string html = TextFile::Read(page).value_or("");
    for (const char* expected : {"2</b><span>recognition answers", "<th class=\"n\">Recognition answers</th>",
                                 "0 memory list answers, 0 matching boards, 2 recognition answers",
                                 "Recognition: accuracy per round"})
    {
        EXPECT_NE(html.find(expected), std::string::npos) << expected;
    }
}

// Uploaded, the task's records come back from its table as they were in the file.
TEST_F(TaskModuleTest, TheRegisteredTaskComesBackFromTheDatabase)
{
    const std::string settings = WriteSettingsFile(_server);
    Run(&RunUploadCommand, {"--data-dir", Constants::FILE_PATH(), "--db-config", settings});
    const std::string fromFiles = Constants::FILE_PATH() + "/from-files",
                      fromDatabase = Constants::FILE_PATH() + "/from-db";
    Run(&ExportCommand::Run, {"--data-dir", Constants::FILE_PATH(), "--out", fromFiles});
    Run(&ExportCommand::Run, {"--db-config", settings, "--out", fromDatabase});
    // The export from the files serves as the expected text, so values, row order and answer
    // numbers must all survive the way through the database.
    EXPECT_EQ(TextFile::Read(fromDatabase + "/recognition_answers.csv"),
              TextFile::Read(fromFiles + "/recognition_answers.csv"));
    // The fixture's memory list answer has a finding of its own.
    const std::string checked =
        Run(&CheckCommand::Run, {"--db-config", settings}, CheckCommand::INCONSISTENT);
    // For the database the line starts with the table's name, where the check of a file starts
    // with its path.
    EXPECT_NE(checked.find("RecognitionData: 2 recognition records, all sound\n"), std::string::npos)
        << checked;
}
} // namespace
