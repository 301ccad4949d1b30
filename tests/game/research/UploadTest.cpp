// The upload as the game runs it: records read on the main thread, the statements on the worker thread,
// watched once per frame, the outcome stored in the settings store.
#include "UploadFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "game/common/Constants.h"
#include "game/profile/DataManager.h"
#include "game/research/PrefsUtils.h"
#include "game/research/ShareDataUpload.h"
#include "game/research/UploadWorker.h"

#include <gtest/gtest.h>

class UploadTest : public UploadFixture
{
protected:
    void SetUp() override
    {
        UploadFixture::SetUp();
        Engine::Shutdown();
        Engine::SwitchScene(std::make_unique<Scene>("Upload"));
        _object = Engine::ActiveScene()->CreateObject("ShareData");
        _upload = _object->AddComponent<ShareDataUpload>();
        _upload->OnShareDataFinished.AddListener([this](bool inFailed) { _outcomes.push_back(inFailed); });
    }

    void TearDown() override
    {
        UploadWorker::Wait();
        Engine::Shutdown();
        UploadFixture::TearDown();
    }

    // Waits for the worker thread (that is, for the server's answers), then lets the routine see its end.
    static void FinishUpload()
    {
        UploadWorker::Wait();
        HeadlessDriver::Step(0.016f);
    }

    static void WriteRecords()
    {
        DataManager::AddToJSON(MemoryRecord("g1", "apple"), Constants::FILE_NAME_MEMORYLISTPACKET);
        DataManager::AddToJSON(MemoryRecord("g1", "pear"), Constants::FILE_NAME_MEMORYLISTPACKET);
        DataManager::AddToJSON(MatchingRecord("g1", "Fruit"), Constants::FILE_NAME_MATCHINGPACKET);
    }

    GameObject* _object = nullptr;
    ShareDataUpload* _upload = nullptr;
    std::vector<bool> _outcomes;
};

TEST_F(UploadTest, AFailureStoresOneAndTheNextSuccessStoresZero)
{
    ResearchDbProcess server;
    WriteRecords();
    _upload->SetDeploymentSettingsFile(Folder() + "/no-settings.json");

    _upload->ShareData(true);
    FinishUpload();
    EXPECT_EQ(_outcomes, std::vector<bool>{true});
    EXPECT_TRUE(PrefsUtils::GetBool(Constants::TAG_FAILEDTOSHAREDATA));

    _upload->SetDeploymentSettingsFile(WriteSettingsFile(server));
    _upload->ShareData(true);
    FinishUpload();
    EXPECT_EQ(_outcomes, (std::vector<bool>{true, false}));
    EXPECT_EQ(SettingsStore::GetInt(Constants::TAG_FAILEDTOSHAREDATA), 0);
    EXPECT_EQ(TableRows(server, "WordMemoryData").size(), 2u);
    EXPECT_EQ(TableRows(server, "CardMatchingData").size(), 1u);
}

TEST_F(UploadTest, WithoutRecordFilesTheUploadSucceeds)
{
    SettingsStore::SetInt(Constants::TAG_FAILEDTOSHAREDATA, 1);

    _upload->ShareData(true);
    FinishUpload();

    EXPECT_EQ(_outcomes, std::vector<bool>{false});
    EXPECT_FALSE(PrefsUtils::GetBool(Constants::TAG_FAILEDTOSHAREDATA));
    EXPECT_TRUE(_log.Contains(eLogLevel::Info, "Data sent successfully"));
}

TEST_F(UploadTest, ASilentUploadStoresTheOutcomeWithoutTheEvent)
{
    WriteRecords();
    _upload->SetDeploymentSettingsFile(Folder() + "/no-settings.json");

    _upload->ShareData(false);
    FinishUpload();

    EXPECT_TRUE(_outcomes.empty());
    EXPECT_TRUE(PrefsUtils::GetBool(Constants::TAG_FAILEDTOSHAREDATA));
}

TEST_F(UploadTest, TheRoutineWaitsFramesUntilTheWorkerEnds)
{
    ResearchDbProcess slow({"--delay-ms", "300"});
    WriteRecords();
    _upload->SetDeploymentSettingsFile(WriteSettingsFile(slow));

    _upload->ShareData(true);
    // Six statements of 300 ms each: the first frames see the worker still running.
    HeadlessDriver::Step(0.016f);
    EXPECT_TRUE(_outcomes.empty());
    EXPECT_EQ(_upload->RunningRoutineCount(), 1u);
    FinishUpload();

    EXPECT_EQ(_outcomes, std::vector<bool>{false});
    EXPECT_EQ(_upload->RunningRoutineCount(), 0u);
}

TEST_F(UploadTest, AnUploadAskedForWhileOneRunsIsNotStarted)
{
    ResearchDbProcess slow({"--delay-ms", "300"});
    WriteRecords();
    _upload->SetDeploymentSettingsFile(WriteSettingsFile(slow));

    _upload->ShareData(true);
    _upload->ShareData(true);
    FinishUpload();

    EXPECT_TRUE(
        _log.Contains(eLogLevel::Warning, "An upload is still running, so this upload is not started"));
    EXPECT_EQ(_outcomes, std::vector<bool>{false});
    slow.Stop();
    EXPECT_EQ(slow.LogText().find("accepted (TDS"), slow.LogText().rfind("accepted (TDS"));
}

TEST_F(UploadTest, WhenTheComponentGoesAwayTheUploadEndsButItsOutcomeIsNotStored)
{
    ResearchDbProcess slow({"--delay-ms", "300"});
    WriteRecords();
    _upload->SetDeploymentSettingsFile(WriteSettingsFile(slow));
    SettingsStore::SetInt(Constants::TAG_FAILEDTOSHAREDATA, 1);

    _upload->ShareData(true);
    Engine::ActiveScene()->Destroy(_object);
    HeadlessDriver::Step(0.016f);
    FinishUpload();

    EXPECT_TRUE(_outcomes.empty());
    EXPECT_EQ(SettingsStore::GetInt(Constants::TAG_FAILEDTOSHAREDATA), 1);
    EXPECT_EQ(TableRows(slow, "WordMemoryData").size(), 2u);
}

TEST_F(UploadTest, ARecordFileThatCannotBeReadFailsTheUpload)
{
    std::filesystem::create_directory(PathOf(Constants::FILE_NAME_MATCHINGPACKET));

    _upload->ShareData(true);

    EXPECT_EQ(_outcomes, std::vector<bool>{true});
    EXPECT_TRUE(PrefsUtils::GetBool(Constants::TAG_FAILEDTOSHAREDATA));
    EXPECT_TRUE(_log.Contains(eLogLevel::Info, "Data will be sent on next application open"));
}

TEST_F(UploadTest, AnUnreadableListFailsTheUploadAndLeavesTheDatabaseRowsAlone)
{
    ResearchDbProcess server;
    WriteRecords();
    _upload->SetDeploymentSettingsFile(WriteSettingsFile(server));
    _upload->ShareData(true);
    FinishUpload();
    ASSERT_EQ(TableRows(server, "CardMatchingData").size(), 1u);

    // The memory list file is damaged: the upload must not report success for the records it could not send.
    TextFile::WriteAtomically(PathOf(Constants::FILE_NAME_MEMORYLISTPACKET), "{ not json");
    _upload->ShareData(true);
    FinishUpload();

    EXPECT_EQ(_outcomes, (std::vector<bool>{false, true}));
    EXPECT_TRUE(PrefsUtils::GetBool(Constants::TAG_FAILEDTOSHAREDATA));
    EXPECT_EQ(TableRows(server, "WordMemoryData").size(), 2u);
    EXPECT_EQ(TableRows(server, "CardMatchingData").size(), 1u);
}
