// A third task joins the research pipeline by its own files and one registration: its records are saved by
// the game's record code, sent by the game's upload and by "solvenne upload", beside the two tasks' records.
#include "tests/game/research/UploadFixture.h"
#include "tests/game/research/recognition/RecognitionRecord.h"

#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "game/common/Constants.h"
#include "game/profile/DataManager.h"
#include "game/research/RecordTypes.h"
#include "game/research/ShareDataUpload.h"
#include "game/research/UploadWorker.h"
#include "tools/research/UploadCommand.h"

#include "ResearchSchema.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <sstream>

namespace
{
class TaskModuleTest : public UploadFixture
{
protected:
    void SetUp() override
    {
        UploadFixture::SetUp();
        RecordTypes::Register(RecognitionRecord::Type());
        DataManager::AddToJSON(RecognitionRecord{"g1", "P7", "English", 9, 0.75f},
                               RecognitionRecord::FILE_NAME);
        DataManager::AddToJSON(RecognitionRecord{"g1", "P7", "Tamil", 4, 0.5f}, RecognitionRecord::FILE_NAME);
        DataManager::AddToJSON(MemoryRecord("g1", "apple"), Constants::FILE_NAME_MEMORYLISTPACKET);
    }

    void TearDown() override
    {
        UploadWorker::Wait();
        Engine::Shutdown();
        UploadFixture::TearDown();
    }

    void ExpectEveryTaskStored()
    {
        const std::vector<DbRow> rows = TableRows(_server, RecognitionRecord::TABLE);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0], (DbRow{"g1", "P7", "English", "9", "0.75"}));
        EXPECT_EQ(rows[1][2], "Tamil");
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
    upload->OnShareDataFinished.AddListener([&](eShareDataOutcome inOutcome) { outcomes.push_back(inOutcome); });
    upload->SetDeploymentSettingsFile(WriteSettingsFile(_server));

    upload->ShareData(true);
    UploadWorker::Wait();
    HeadlessDriver::Step(0.016f);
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

// The stand-in's own tables are the two built-in record types' tables, column for column.
TEST_F(TaskModuleTest, TheStandInsTablesAreThoseOfTheBuiltInRecordTypes)
{
    for (const RecordType& type : RecordTypes::All())
    {
        if (type.Table == RecognitionRecord::TABLE)
        {
            continue;
        }
        const std::optional<SchemaTable> declared = ResearchSchema::ParseTable(type.TableDeclaration);
        ASSERT_TRUE(declared) << type.TableDeclaration;
        const auto served =
            std::find_if(ResearchSchema::Tables().begin(), ResearchSchema::Tables().end(),
                         [&](const SchemaTable& inTable) { return inTable.Name == type.Table; });
        ASSERT_NE(served, ResearchSchema::Tables().end()) << type.Table;
        ASSERT_EQ(declared->Columns.size(), served->Columns.size()) << type.Table;
        for (size_t i = 0; i < served->Columns.size(); ++i)
        {
            EXPECT_EQ(declared->Columns[i].Name, served->Columns[i].Name) << type.Table;
            EXPECT_EQ(declared->Columns[i].Type, served->Columns[i].Type) << served->Columns[i].Name;
            EXPECT_EQ(declared->Columns[i].MaxChars, served->Columns[i].MaxChars) << served->Columns[i].Name;
        }
    }
}

TEST_F(TaskModuleTest, ARegistrationMadeTwiceRegistersTheTaskOnce)
{
    const size_t count = RecordTypes::All().size();
    RecordTypes::Register(RecognitionRecord::Type());
    EXPECT_EQ(RecordTypes::All().size(), count);
    EXPECT_EQ(RecordTypes::All().back().Table, RecognitionRecord::TABLE);
}
} // namespace
