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

#include <gtest/gtest.h>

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

    // The stand-in serves the new task's table as the database administrator declares it.
    ResearchDbProcess _server{{"--table", "RecognitionData:GUID=NVARCHAR(64),ParticipantID=NVARCHAR(256),"
                                          "Language=NVARCHAR(32),WordsRecognised=INT,Accuracy=REAL"}};
};

TEST_F(TaskModuleTest, TheRegisteredTaskIsSavedAndUploadedByTheGame)
{
    Engine::Shutdown();
    Engine::SwitchScene(std::make_unique<Scene>("Upload"));
    auto* upload = Engine::ActiveScene()->CreateObject("ShareData")->AddComponent<ShareDataUpload>();
    std::vector<bool> outcomes;
    upload->OnShareDataFinished.AddListener([&](bool inFailed) { outcomes.push_back(inFailed); });
    upload->SetDeploymentSettingsFile(WriteSettingsFile(_server));

    upload->ShareData(true);
    UploadWorker::Wait();
    HeadlessDriver::Step(0.016f);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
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

TEST_F(TaskModuleTest, ARegistrationMadeTwiceRegistersTheTaskOnce)
{
    const size_t count = RecordTypes::All().size();
    RecordTypes::Register(RecognitionRecord::Type());
    EXPECT_EQ(RecordTypes::All().size(), count);
    EXPECT_EQ(RecordTypes::All().back().Table, RecognitionRecord::TABLE);
}
} // namespace
