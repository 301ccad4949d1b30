// The share-data button and the retry at start as the player meets them: the question, the spinner while the
// upload runs, the outcome in the bar, and the silent retry, against the research database stand-in.
#include "tests/game/research/UploadFixture.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "game/common/Constants.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/localization/SimpleLocalizedTextDisplay.h"
#include "game/profile/DataManager.h"
#include "game/research/DataSender.h"
#include "game/research/PrefsUtils.h"
#include "game/research/UploadWorker.h"
#include "game/screens/NotificationManager.h"
#include "game/screens/NotificationMessageDisplay.h"
#include "game/screens/PopupManager.h"
#include "game/sharing/DataRetryer.h"
#include "game/sharing/ShareDataButton.h"
#include "scenes/GameStartup.h"
#include "scenes/templates/NotificationTemplate.h"
#include "scenes/templates/PopupTemplate.h"

#include <gtest/gtest.h>

namespace
{
const std::string CARD = "Popup/Popup Canvas/Panel/Content/Card";

// Runs the button in a real scene and, where a test needs one, against a database process of its
// own. Records go to files in the data folder, the upload reads them on a worker thread, and the
// outcome comes back as a bar message and a stored failure flag that DataRetryer looks at on the
// next start.
class ShareDataButtonTest : public UploadFixture
{
protected:
    // The engine is started afresh with the game's assets, which MakeButton looks up by name. The
    // popup and the notification bar are built before the button, and a frame lets them start.
    void SetUp() override
    {
        UploadFixture::SetUp();
        Engine::Shutdown();
        GameStartup::Start(SOLVENNE_ASSET_DIR);
        Engine::SwitchScene(std::make_unique<Scene>("Profile"));
        _canvas = UIBuilder::CreateCanvas(TheScene(), "Canvas");
        PopupTemplate::Build(TheScene());
        NotificationTemplate::Build(TheScene());
        Frame();
        DataSender::FailedToSendData = false;
    }

    // A test may end with its upload still running, so the worker is drained before the scene and
    // the data folder go.
    void TearDown() override
    {
        UploadWorker::Wait();
        Engine::Shutdown();
        UploadFixture::TearDown();
    }

    static ::Scene& TheScene() { return *Engine::ActiveScene(); }
    static void Frame(int inCount = 1)
    {
        for (int i = 0; i < inCount; ++i)
        {
            HeadlessDriver::Step(1.0f / 60.0f);
        }
    }

    // The asset stays in the store; the display and the button only point to it.
    static const SimpleLocalizedText* Text(const std::string& inId)
    {
        return &AssetStore::Get<SimpleLocalizedText>(inId);
    }
    static NotificationMessage* Message(const std::string& inId)
    {
        return &AssetStore::Get<NotificationMessage>(inId);
    }

    // The button as the profile panel builds it, uploading with the given settings file; with inRetry a
    // DataRetryer beside it.
    void MakeButton(const std::string& inSettingsFile, bool inRetry = false)
    {
        // The retryer is added last and given the finished button, and nothing starts before its
        // references are set. By the time this returns, a frame has run and a retry may already be
        // under way.
        TheScene().BeginBuild();
        _button = UIBuilder::CreateButton(*_canvas, "SendData", "");
        GameObject& object = _button->GetGameObject();
        _label = object.FindChild("Label")->AddComponent<SimpleLocalizedTextDisplay>();
        _label->SetLocalizedText(Text("Profile_SendData"));
        _spinner = UIBuilder::CreateElement(object, "Spinner");
        auto* upload = object.AddComponent<ShareDataUpload>();
        upload->SetDeploymentSettingsFile(inSettingsFile);
        _share = object.AddComponent<ShareDataButton>();
        _share->SetTitleText(Text("Popup_SendDataTitle"));
        _share->SetDescriptionText(Text("Popup_SendDataDescription"));
        _share->SetParticipantIDText(Text("Popup_ParticipantIDLabel"));
        _share->SetShareDataSuccessMessage(Message("DataSent"));
        _share->SetFailedToShareDataMessage(Message("DataFailed"));
        _share->SetNothingToShareMessage(Message("DataNothingToSend"));
        _share->SetNotSetUpMessage(Message("DataNotSetUp"));
        _share->SetSentSessionNotKeptMessage(Message("DataSentSessionNotKept"));
        _share->SetNothingKeptMessage(Message("DataNothingKept"));
        _share->SetSendingText(Text("Profile_Sending"));
        _share->SetLabel(_label);
        _share->SetSpinner(_spinner);
        if (inRetry)
        {
            object.AddComponent<DataRetryer>()->SetShareDataButton(_share);
        }
        TheScene().EndBuild();
        Frame();
    }

    // Goes straight to the handlers, past any check the button makes on a tap, so a test can click
    // a button that is not interactable.
    static void Click(Button* inButton) { inButton->OnClick.Invoke(); }
    static void ClickConfirm()
    {
        Click(Engine::ActiveScene()->Find(CARD + "/Confirm")->GetComponent<Button>());
    }

    static std::string TextAt(const std::string& inPath)
    {
        return Engine::ActiveScene()->Find(inPath)->GetComponent<TextLabel>()->Text();
    }

    // Comparing the whole list also proves that no further message was shown.
    std::vector<const NotificationMessage*> Messages() const
    {
        std::vector<const NotificationMessage*> messages;
        for (GameObject* child : Engine::ActiveScene()->Find("Notifications/Container")->Children())
        {
            if (auto* display = child->GetComponent<NotificationMessageDisplay>())
            {
                messages.push_back(display->Message);
            }
        }
        return messages;
    }

    // Waits for the worker thread, then lets the routine see its end.
    static void FinishUpload()
    {
        UploadWorker::Wait();
        Frame();
    }

    static void WriteRecords()
    {
        DataManager::AddToJSON(MemoryRecord("g1", "apple"), Constants::FILE_NAME_MEMORYLISTPACKET);
        DataManager::AddToJSON(MatchingRecord("g1", "Fruit"), Constants::FILE_NAME_MATCHINGPACKET);
    }

    // Owned by the scene; a later MakeButton replaces the pointers to the button and its parts.
    GameObject* _canvas = nullptr;
    Button* _button = nullptr;
    SimpleLocalizedTextDisplay* _label = nullptr;
    GameObject* _spinner = nullptr;
    ShareDataButton* _share = nullptr;
};
} // namespace

// Before, a participant without an ID was asked to confirm "Participant ID: nil".
TEST_F(ShareDataButtonTest, WithoutAParticipantIDTheQuestionNamesNone)
{
    // The test means something only without an ID, so it stops here if one was left over.
    ASSERT_FALSE(PlayerData::CurrentData.HasParticipantID());
    MakeButton(Folder() + "/no-settings.json");
    Click(_button);
    ASSERT_TRUE(PopupManager::IsActive());
    const std::string description = TextAt(CARD + "/Description");
    EXPECT_EQ(description.find("nil"), std::string::npos) << description;
    EXPECT_EQ(description.find("Participant ID"), std::string::npos) << description;
}

TEST_F(ShareDataButtonTest, ConfirmedUploadSpinsIgnoresTapsWhileItRunsAndSaysItWasSent)
{
    // The delay keeps the upload running while the test looks at it: seven statements of 300 ms
    // take about 2.1 seconds, and the sixty frames below are one second of scene time.
    ResearchDbProcess slow({"--delay-ms", "300"});
    WriteRecords();
    PlayerData::CurrentData.ParticipantID = "P-017";
    MakeButton(WriteSettingsFile(slow));
    EXPECT_FALSE(_spinner->ActiveSelf());

    Click(_button);
    ASSERT_TRUE(PopupManager::IsActive());
    EXPECT_EQ(TextAt(CARD + "/Title"), "Send your data?");
    const std::string description = TextAt(CARD + "/Description");
    // Compares just the last 23 characters, the blank line and the ID, so the wording of the
    // question before them may change.
    EXPECT_EQ(description.substr(description.size() - std::string("\n\nParticipant ID: P-017").size()),
              "\n\nParticipant ID: P-017");
    ClickConfirm();

    // No frame lies between the confirmation and these checks: sharing, spinner, label and the
    // locked button have to change within the click itself.
    EXPECT_TRUE(_share->IsSharing());
    EXPECT_TRUE(_spinner->ActiveSelf());
    EXPECT_EQ(_label->Text()->Text(), "Sending…");
    EXPECT_FALSE(_button->Interactable());
    const glm::quat before = _spinner->LocalRotation;
    // The popup closes; the upload (seven statements of 300 ms) still runs.
    Frame(60);
    EXPECT_FALSE(PopupManager::IsActive());
    EXPECT_NE(_spinner->LocalRotation, before) << "the spinner turns";
    // The click bypasses the button's own lock, so the handler has to turn it away by itself. The
    // direct ShareData call below must likewise start nothing and show nothing.
    Click(_button);
    EXPECT_FALSE(PopupManager::IsActive()) << "a tap while it sends is ignored";
    _share->ShareData(true);
    EXPECT_TRUE(Messages().empty());

    FinishUpload();
    Frame();
    EXPECT_FALSE(_share->IsSharing());
    EXPECT_FALSE(_spinner->ActiveSelf());
    EXPECT_EQ(_label->Text()->Text(), "Send data");
    EXPECT_TRUE(_button->Interactable());
    // Exactly one message, so the ShareData call made during the upload added none of its own.
    EXPECT_EQ(Messages(), std::vector<const NotificationMessage*>{Message("DataSent")});
    EXPECT_EQ(SettingsStore::GetInt(Constants::TAG_FAILEDTOSHAREDATA), 0);
    EXPECT_EQ(TableRows(slow, "WordMemoryData").size(), 1u);
    // The process is stopped before its log is read, so no later line can be missed.
    slow.Stop();
    // The first and the last match are the same when the text occurs once. It would hold for no
    // match too, but the row found above shows that an upload arrived.
    EXPECT_EQ(slow.LogText().find("accepted (TDS"), slow.LogText().rfind("accepted (TDS"))
        << "one upload only";
}

TEST_F(ShareDataButtonTest, DecliningSendsNothing)
{
    MakeButton(Folder() + "/no-settings.json");
    Click(_button);
    // Answers the popup with its other button, which must close the matter without an upload.
    Click(Engine::ActiveScene()->Find(CARD + "/Return")->GetComponent<Button>());
    Frame();
    EXPECT_FALSE(_share->IsSharing());
    // Looks for the key itself, not its value: declining may not even record a success.
    EXPECT_FALSE(SettingsStore::HasKey(Constants::TAG_FAILEDTOSHAREDATA));
}

// A record file that cannot be read fails the upload, and the latest outcome says so too.
TEST_F(ShareDataButtonTest, AnUnreadableRecordFileFailsTheUploadAndSetsTheFailureFlag)
{
    // The server is up and the settings are good, so the failure can come only from the record
    // file, whose JSON breaks off after a key.
    ResearchDbProcess server;
    WriteText(Constants::FILE_NAME_MEMORYLISTPACKET, "[{\"GUID\": ");
    MakeButton(WriteSettingsFile(server));

    _share->ShareData(true);
    // One frame is enough and the worker is not waited for, so this failure has to be reported
    // without a database round trip.
    Frame();

    EXPECT_TRUE(DataSender::FailedToSendData);
    EXPECT_TRUE(PrefsUtils::GetBool(Constants::TAG_FAILEDTOSHAREDATA));
    EXPECT_EQ(Messages(), std::vector<const NotificationMessage*>{Message("DataFailed")});
    EXPECT_TRUE(TableRows(server, "WordMemoryData").empty());
}

TEST_F(ShareDataButtonTest, AFailedUploadShowsTheFailureInTheBar)
{
    WriteRecords();
    std::string settings;
    {
        // The process ends with this block, leaving settings that name a server no longer there.
        // They are copied to a file of the test's own so that they outlast it.
        ResearchDbProcess gone;
        std::filesystem::copy_file(WriteSettingsFile(gone), Folder() + "/gone.json");
        settings = Folder() + "/gone.json";
    }
    MakeButton(settings);
    _share->ShareData(true);
    FinishUpload();
    EXPECT_TRUE(DataSender::FailedToSendData);
    // The stored flag is what makes the next start try again.
    EXPECT_EQ(SettingsStore::GetInt(Constants::TAG_FAILEDTOSHAREDATA), 1);
    EXPECT_EQ(Messages(), std::vector<const NotificationMessage*>{Message("DataFailed")});
}

TEST_F(ShareDataButtonTest, WhatWasNotSentIsNotCalledSent)
{
    // The order of the rows matters: records stay in the folder once written, so the case without
    // records has to come first. Missing settings count as a failure to retry only when there is
    // something to send.
    const struct
    {
        const char* Name;
        bool Records;
        const char* Message;
        bool Retried;
    } cases[] = {
        {"nothing to send and no settings", false, "DataNothingToSend", false},
        {"records but no settings", true, "DataNotSetUp", true},
    };
    for (const auto& [name, records, message, retried] : cases)
    {
        if (records)
        {
            WriteRecords();
        }
        MakeButton(Folder() + "/no-settings.json");
        _share->ShareData(true);
        FinishUpload();
        EXPECT_EQ(Messages(), std::vector<const NotificationMessage*>{Message(message)}) << name;
        // GetInt gives 0 for a flag stored as 0 and for one not stored, so the first case accepts
        // either.
        EXPECT_EQ(SettingsStore::GetInt(Constants::TAG_FAILEDTOSHAREDATA), retried ? 1 : 0) << name;
        // The button and its messages are removed so that the next case finds just its own message
        // in the bar.
        TheScene().Destroy(&_button->GetGameObject());
        for (GameObject* child : Engine::ActiveScene()->Find("Notifications/Container")->Children())
        {
            TheScene().Destroy(child);
        }
        Frame();
    }
}

TEST_F(ShareDataButtonTest, AfterAFailureTheNextStartRetriesSilentlyAndRestoresTheRows)
{
    ResearchDbProcess server;
    WriteRecords();
    // The flag has to be set before MakeButton, because the retryer reads it as it starts. It
    // stands for an upload that failed in an earlier run.
    SettingsStore::SetInt(Constants::TAG_FAILEDTOSHAREDATA, 1);

    MakeButton(WriteSettingsFile(server), true);
    EXPECT_TRUE(_log.Contains(eLogLevel::Info, "Retrying send data"));
    // The upload is already running when MakeButton returns, with no click and no question.
    EXPECT_TRUE(_share->IsSharing());
    FinishUpload();
    Frame();

    EXPECT_FALSE(PopupManager::IsActive());
    EXPECT_TRUE(Messages().empty()) << "the retry is silent";
    // Success clears the flag, so the start after this one sends nothing.
    EXPECT_EQ(SettingsStore::GetInt(Constants::TAG_FAILEDTOSHAREDATA), 0);
    // One row in each table, matching the two records written above.
    EXPECT_EQ(TableRows(server, "WordMemoryData").size(), 1u);
    EXPECT_EQ(TableRows(server, "CardMatchingData").size(), 1u);
}

TEST_F(ShareDataButtonTest, WithoutAFailureTheStartSendsNothing)
{
    ResearchDbProcess server;
    WriteRecords();
    // Records, server and retryer are as in the test before; only the failure flag is missing, so
    // it alone decides whether a start sends.
    MakeButton(WriteSettingsFile(server), true);
    EXPECT_FALSE(_share->IsSharing());
    EXPECT_FALSE(_log.ContainsSubstring("Retrying send data"));
    server.Stop();
    // No login was accepted, so the start did not even connect successfully, let alone send rows.
    EXPECT_EQ(server.LogText().find("accepted (TDS"), std::string::npos);
}
