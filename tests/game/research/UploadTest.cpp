// The upload as the game runs it: records read on the main thread, the statements on the worker thread,
// watched once per frame, the outcome stored in the settings store.
#include "UploadFixture.h"
#include "tests/engine/core/ChildProcess.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "engine/platform/DataFolder.h"
#include "game/common/Constants.h"
#include "game/profile/DataManager.h"
#include "game/research/PacketData.h"
#include "game/research/PrefsUtils.h"
#include "game/research/ShareDataUpload.h"
#include "game/research/UploadWorker.h"

#include <gtest/gtest.h>

// Drives a ShareDataUpload component in an otherwise empty scene and collects each outcome it
// announces. Tests move time forward themselves, so nothing reaches _outcomes from the routine
// until a frame is stepped.
class UploadTest : public UploadFixture
{
protected:
    void SetUp() override
    {
        UploadFixture::SetUp();
        // Shut down first, so that each test builds its scene on a fresh engine whatever ran
        // before.
        Engine::Shutdown();
        Engine::SwitchScene(std::make_unique<Scene>("Upload"));
        _object = Engine::ActiveScene()->CreateObject("ShareData");
        _upload = _object->AddComponent<ShareDataUpload>();
        // The listener holds a pointer to this fixture. TearDown shuts the engine down while the
        // fixture still exists.
        _upload->OnShareDataFinished.AddListener([this](eShareDataOutcome inOutcome)
                                                 { _outcomes.push_back(inOutcome); });
    }

    void TearDown() override
    {
        // The worker comes first: a test that stops early at a failed assertion may leave its
        // thread running, and that thread should end before the engine and the test's folder are
        // taken down.
        UploadWorker::Wait();
        Engine::Shutdown();
        UploadFixture::TearDown();
    }

    // Waits for the worker thread (that is, for the server's answers), then lets the routine see its end.
    static void FinishUpload()
    {
        // Blocks until the worker is done, so the single frame after it is enough for the routine
        // to notice the end and report. The order matters: a frame stepped first could find the
        // worker still busy and report nothing.
        UploadWorker::Wait();
        HeadlessDriver::Step(0.016f);
    }

    // Two memory records and one matching record, hence the row counts of 2 and 1 in the tests
    // below. The memory records share a GUID and must still arrive as two rows.
    static void WriteRecords()
    {
        DataManager::AddToJSON(MemoryRecord("g1", "apple"), Constants::FILE_NAME_MEMORYLISTPACKET);
        DataManager::AddToJSON(MemoryRecord("g1", "pear"), Constants::FILE_NAME_MEMORYLISTPACKET);
        DataManager::AddToJSON(MatchingRecord("g1", "Fruit"), Constants::FILE_NAME_MATCHINGPACKET);
    }

    GameObject* _object = nullptr;
    ShareDataUpload* _upload = nullptr;
    std::vector<eShareDataOutcome> _outcomes;
};

TEST_F(UploadTest, AFailureStoresOneAndTheNextSuccessStoresZero)
{
    ResearchDbProcess server;
    WriteRecords();
    // No file exists at this path and SetUp has cleared the variables, so neither source offers
    // any settings.
    _upload->SetDeploymentSettingsFile(Folder() + "/no-settings.json");

    _upload->ShareData(true);
    FinishUpload();
    EXPECT_EQ(_outcomes, std::vector{eShareDataOutcome::NotSetUp});
    EXPECT_TRUE(PrefsUtils::GetBool(Constants::TAG_FAILEDTOSHAREDATA));

    _upload->SetDeploymentSettingsFile(WriteSettingsFile(server));
    _upload->ShareData(true);
    FinishUpload();
    // The list was not cleared after the first upload, so it shows both outcomes in order, one per
    // call.
    EXPECT_EQ(_outcomes, (std::vector{eShareDataOutcome::NotSetUp, eShareDataOutcome::Sent}));
    EXPECT_EQ(SettingsStore::GetInt(Constants::TAG_FAILEDTOSHAREDATA), 0);
    EXPECT_EQ(TableRows(server, "WordMemoryData").size(), 2u);
    EXPECT_EQ(TableRows(server, "CardMatchingData").size(), 1u);
}

// Nothing to send is no failure, but no sending either, whether or not the game is set up to send.
TEST_F(UploadTest, WithoutRecordsNothingIsSentAndTheOutcomeSaysSo)
{
    // The empty text means that no record file exists at all; the other case is a file whose list
    // is empty.
    for (const char* records : {"", R"({"Items": []})"})
    {
        _outcomes.clear();
        // Set to 1 beforehand, so that reading false afterwards proves that the upload itself
        // reset the flag.
        SettingsStore::SetInt(Constants::TAG_FAILEDTOSHAREDATA, 1);
        if (*records != '\0')
        {
            TextFile::WriteAtomically(PathOf(Constants::FILE_NAME_MATCHINGPACKET), records);
        }

        _upload->ShareData(true);
        FinishUpload();

        EXPECT_EQ(_outcomes, std::vector{eShareDataOutcome::NothingToSend}) << records;
        EXPECT_FALSE(PrefsUtils::GetBool(Constants::TAG_FAILEDTOSHAREDATA));
        EXPECT_TRUE(_log.Contains(eLogLevel::Info, "Data is not sent: there are no records to send"));
        EXPECT_FALSE(_log.ContainsSubstring("Data sent successfully"));
    }
}

TEST_F(UploadTest, SettingsThatNameNoDatabaseSayTheGameIsNotSetUpAndNameWhatIsMissing)
{
    WriteRecords();
    const std::string partial = Folder() + "/partial.json";
    // Names a server and a login but no password, so the message has to list the password by both
    // its key and its variable.
    TextFile::WriteAtomically(partial, R"({"server": "127.0.0.1", "login": "game"})");
    // The same owner-only permissions as in WriteSettingsFile, so that the missing entries are
    // what this case is about.
    std::filesystem::permissions(partial,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    for (const std::string& settings : {Folder() + "/no-settings.json", partial})
    {
        _outcomes.clear();
        _upload->SetDeploymentSettingsFile(settings);

        _upload->ShareData(true);
        FinishUpload();

        EXPECT_EQ(_outcomes, std::vector{eShareDataOutcome::NotSetUp}) << settings;
        EXPECT_TRUE(PrefsUtils::GetBool(Constants::TAG_FAILEDTOSHAREDATA));
        EXPECT_TRUE(
            _log.ContainsSubstring("Data is not sent: this copy of the game is not set up to send data ("));
        EXPECT_TRUE(_log.ContainsSubstring("\"password\" (SOLVENNE_DB_PASSWORD)")) << settings;
    }
}

TEST_F(UploadTest, NoAnswerFromTheServerIsAFailure)
{
    WriteRecords();
    std::string settings;
    {
        // Started only to obtain complete settings with a real port, then stopped so that the
        // server no longer answers there.
        ResearchDbProcess gone;
        settings = WriteSettingsFile(gone);
        gone.Stop();
        // The original lies in the server's folder, while the copy in the test's folder is still
        // needed after the server object is gone.
        std::filesystem::copy_file(settings, Folder() + "/gone.json");
        settings = Folder() + "/gone.json";
    }
    _upload->SetDeploymentSettingsFile(settings);

    _upload->ShareData(true);
    FinishUpload();

    // The settings are complete here, so the outcome is Failed and not NotSetUp.
    EXPECT_EQ(_outcomes, std::vector{eShareDataOutcome::Failed});
    EXPECT_TRUE(PrefsUtils::GetBool(Constants::TAG_FAILEDTOSHAREDATA));
}

// After "Continue without saving" the rounds of the session are in no file: the outcome must not call them
// sent.
TEST_F(UploadTest, RoundsThatCouldNotBeSavedAreNotCalledSent)
{
    ResearchDbProcess server;
    const struct
    {
        bool EarlierRecords;
        // Without earlier records there is nothing to send and the session's round is lost, hence
        // NothingKept. With them the saved rounds are sent but the new one is not, hence
        // SentSessionNotKept.
        eShareDataOutcome Outcome;
    } cases[] = {{false, eShareDataOutcome::NothingKept}, {true, eShareDataOutcome::SentSessionNotKept}};
    for (const auto& [earlierRecords, outcome] : cases)
    {
        if (earlierRecords)
        {
            // Has to happen before the folder becomes read-only, as these records must be in their
            // files.
            WriteRecords();
        }
        // The callback reports by text, where an empty result means success, and the expectation
        // is checked out here.
        const std::string result = RunWithReadOnlyFolder(
            DataFolder::Path(),
            [&]() -> std::string
            {
                // If the folder still counts as writable, the round below would be saved and the
                // case would test nothing, so it ends with a message.
                if (DataFolder::CheckWritable())
                {
                    return "the folder is taken for writable";
                }
                // The settings file is private to root; the environment gives the same settings.
                ::setenv(DeploymentSettings::ENV_SERVER, "127.0.0.1", 1);
                ::setenv(DeploymentSettings::ENV_PORT, std::to_string(server.Port()).c_str(), 1);
                ::setenv(DeploymentSettings::ENV_LOGIN, ResearchDbProcess::LOGIN, 1);
                ::setenv(DeploymentSettings::ENV_PASSWORD, ResearchDbProcess::PASSWORD, 1);
                ::setenv(DeploymentSettings::ENV_ENCRYPTION, "off", 1);
                _upload->SetDeploymentSettingsFile(Folder() + "/no-settings.json");
                PacketData::CreatePacket("2x2", 4.0f, 1.0f, 2, 2, {}, "Fruit", MatchingRound{});
                // Both cases expect a count of exactly 1 and a single outcome, with no reset
                // between them, so what one run of the callback changes must not carry over into
                // the next.
                if (PacketData::RoundsNotKept() != 1)
                {
                    return "the round is not counted as not kept";
                }
                _upload->ShareData(true);
                FinishUpload();
                return _outcomes == std::vector{outcome} ? "" : "another outcome";
            });
        DataFolder::CheckWritable();
        EXPECT_EQ(result, "") << earlierRecords;
    }
    // Checked after both cases: the two rows come from the second, since the first had no records
    // to send.
    EXPECT_EQ(TableRows(server, "WordMemoryData").size(), 2u) << "the saved rounds were sent";
}

TEST_F(UploadTest, ASilentUploadStoresTheOutcomeWithoutTheEvent)
{
    WriteRecords();
    _upload->SetDeploymentSettingsFile(Folder() + "/no-settings.json");

    // With false the outcome is still stored in the settings, but listeners hear nothing.
    _upload->ShareData(false);
    FinishUpload();

    EXPECT_TRUE(_outcomes.empty());
    EXPECT_TRUE(PrefsUtils::GetBool(Constants::TAG_FAILEDTOSHAREDATA));
}

TEST_F(UploadTest, TheRoutineWaitsFramesUntilTheWorkerEnds)
{
    // The delay applies to each statement, so six of them take about 1.8 seconds, far longer than
    // the single frame stepped before the first check.
    ResearchDbProcess slow({"--delay-ms", "300"});
    WriteRecords();
    _upload->SetDeploymentSettingsFile(WriteSettingsFile(slow));

    _upload->ShareData(true);
    // Six statements of 300 ms each: the first frames see the worker still running.
    HeadlessDriver::Step(0.016f);
    EXPECT_TRUE(_outcomes.empty());
    // The routine is still alive after a frame, so it waits by giving up its turn and does not
    // block the main thread. The count falls to 0 once it has reported.
    EXPECT_EQ(_upload->RunningRoutineCount(), 1u);
    FinishUpload();

    EXPECT_EQ(_outcomes, std::vector{eShareDataOutcome::Sent});
    EXPECT_EQ(_upload->RunningRoutineCount(), 0u);
}

TEST_F(UploadTest, AnUploadAskedForWhileOneRunsIsNotStarted)
{
    ResearchDbProcess slow({"--delay-ms", "300"});
    WriteRecords();
    _upload->SetDeploymentSettingsFile(WriteSettingsFile(slow));

    _upload->ShareData(true);
    // Called with no frame or wait in between, while the delayed server still holds up the first
    // upload. The refused call logs a warning and adds no outcome of its own.
    _upload->ShareData(true);
    FinishUpload();

    EXPECT_TRUE(
        _log.Contains(eLogLevel::Warning, "An upload is still running, so this upload is not started"));
    EXPECT_EQ(_outcomes, std::vector{eShareDataOutcome::Sent});
    slow.Stop();
    // Searching from the front and from the back finds the same position when the text occurs no
    // more than once, so a second connection would make them differ. That there was one connection
    // follows from the Sent outcome above.
    EXPECT_EQ(slow.LogText().find("accepted (TDS"), slow.LogText().rfind("accepted (TDS"));
}

TEST_F(UploadTest, WhenTheComponentGoesAwayTheUploadEndsButItsOutcomeIsNotStored)
{
    ResearchDbProcess slow({"--delay-ms", "300"});
    WriteRecords();
    _upload->SetDeploymentSettingsFile(WriteSettingsFile(slow));
    // A successful upload would store 0, so a 1 that survives shows that the outcome was not
    // written.
    SettingsStore::SetInt(Constants::TAG_FAILEDTOSHAREDATA, 1);

    _upload->ShareData(true);
    // The object goes away while the worker is still held up by the slow server. The statements
    // run on regardless, which is why the rows are expected at the end.
    Engine::ActiveScene()->Destroy(_object);
    HeadlessDriver::Step(0.016f);
    FinishUpload();

    EXPECT_TRUE(_outcomes.empty());
    EXPECT_EQ(SettingsStore::GetInt(Constants::TAG_FAILEDTOSHAREDATA), 1);
    EXPECT_EQ(TableRows(slow, "WordMemoryData").size(), 2u);
}

TEST_F(UploadTest, ARecordFileThatCannotBeReadFailsTheUpload)
{
    // A directory with the file's name cannot be read as a file, even by root, whom file
    // permissions would not stop.
    std::filesystem::create_directory(PathOf(Constants::FILE_NAME_MATCHINGPACKET));

    _upload->ShareData(true);

    // There is no FinishUpload here: records are read on the main thread within ShareData, so the
    // failure is announced before that call returns.
    EXPECT_EQ(_outcomes, std::vector{eShareDataOutcome::Failed});
    EXPECT_TRUE(PrefsUtils::GetBool(Constants::TAG_FAILEDTOSHAREDATA));
    EXPECT_TRUE(_log.Contains(eLogLevel::Info, "Data will be sent on next application open"));
}

TEST_F(UploadTest, AnUnreadableListFailsTheUploadAndLeavesTheDatabaseRowsAlone)
{
    ResearchDbProcess server;
    WriteRecords();
    _upload->SetDeploymentSettingsFile(WriteSettingsFile(server));
    // This first upload fills the tables, which gives the failed one below something to leave
    // untouched.
    _upload->ShareData(true);
    FinishUpload();
    ASSERT_EQ(TableRows(server, "CardMatchingData").size(), 1u);

    // The memory list file is damaged: the upload must not report success for the records it could not send.
    TextFile::WriteAtomically(PathOf(Constants::FILE_NAME_MEMORYLISTPACKET), "{ not json");
    _upload->ShareData(true);
    FinishUpload();

    // The matching list can still be read, yet one unreadable list fails the whole upload. The
    // unchanged counts of 2 and 1 show that rows were neither removed nor added.
    EXPECT_EQ(_outcomes, (std::vector{eShareDataOutcome::Sent, eShareDataOutcome::Failed}));
    EXPECT_TRUE(PrefsUtils::GetBool(Constants::TAG_FAILEDTOSHAREDATA));
    EXPECT_EQ(TableRows(server, "WordMemoryData").size(), 2u);
    EXPECT_EQ(TableRows(server, "CardMatchingData").size(), 1u);
}
