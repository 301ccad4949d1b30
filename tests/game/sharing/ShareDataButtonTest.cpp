// The share-data button and the retry at start as the player meets them: the question, the spinner while the
// upload runs, the outcome in the bar, and the silent retry, against the research database stand-in.
#include "ShareDataButtonFixture.h"

#include <gtest/gtest.h>

namespace
{
using ShareDataButtonTest = ShareDataButtonFixture;
} // namespace

TEST_F(ShareDataButtonTest, ConfirmedUploadSpinsIgnoresTapsWhileItRunsAndSaysItWasSent)
{
    ResearchDbProcess slow({"--delay-ms", "300"});
    WriteRecords();
    PlayerData::CurrentData.ParticipantID = "P-017";
    MakeButton(WriteSettingsFile(slow));
    EXPECT_FALSE(_spinner->ActiveSelf());

    Click(_button);
    ASSERT_TRUE(PopupManager::IsActive());
    EXPECT_EQ(TextAt(CARD + "/Title"), "Send your data?");
    const std::string description = TextAt(CARD + "/Description");
    EXPECT_EQ(description.substr(description.size() - std::string("\n\nParticipant ID: P-017").size()),
              "\n\nParticipant ID: P-017");
    ClickConfirm();

    EXPECT_TRUE(_share->IsSharing());
    EXPECT_TRUE(_spinner->ActiveSelf());
    EXPECT_EQ(_label->Text()->Text(), "Sending…");
    EXPECT_FALSE(_button->Interactable());
    const glm::quat before = _spinner->LocalRotation;
    // The popup closes; the upload (seven statements of 300 ms) still runs.
    Frame(60);
    EXPECT_FALSE(PopupManager::IsActive());
    EXPECT_NE(_spinner->LocalRotation, before) << "the spinner turns";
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
    EXPECT_EQ(Messages(), std::vector<const NotificationMessage*>{Message("DataSent")});
    EXPECT_EQ(SettingsStore::GetInt(Constants::TAG_FAILEDTOSHAREDATA), 0);
    EXPECT_EQ(TableRows(slow, "WordMemoryData").size(), 1u);
    slow.Stop();
    EXPECT_EQ(slow.LogText().find("accepted (TDS"), slow.LogText().rfind("accepted (TDS"))
        << "one upload only";
}

TEST_F(ShareDataButtonTest, DecliningSendsNothing)
{
    MakeButton(Folder() + "/no-settings.json");
    Click(_button);
    Click(Engine::ActiveScene()->Find(CARD + "/Return")->GetComponent<Button>());
    Frame();
    EXPECT_FALSE(_share->IsSharing());
    EXPECT_FALSE(SettingsStore::HasKey(Constants::TAG_FAILEDTOSHAREDATA));
}

// A record file that cannot be read fails the upload, and the latest outcome says so too.
TEST_F(ShareDataButtonTest, AnUnreadableRecordFileFailsTheUploadAndSetsTheFailureFlag)
{
    ResearchDbProcess server;
    WriteText(Constants::FILE_NAME_MEMORYLISTPACKET, "[{\"GUID\": ");
    MakeButton(WriteSettingsFile(server));

    _share->ShareData(true);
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
        ResearchDbProcess gone;
        std::filesystem::copy_file(WriteSettingsFile(gone), Folder() + "/gone.json");
        settings = Folder() + "/gone.json";
    }
    MakeButton(settings);
    _share->ShareData(true);
    FinishUpload();
    EXPECT_TRUE(DataSender::FailedToSendData);
    EXPECT_EQ(SettingsStore::GetInt(Constants::TAG_FAILEDTOSHAREDATA), 1);
    EXPECT_EQ(Messages(), std::vector<const NotificationMessage*>{Message("DataFailed")});
}

TEST_F(ShareDataButtonTest, WhatWasNotSentIsNotCalledSent)
{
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
        EXPECT_EQ(SettingsStore::GetInt(Constants::TAG_FAILEDTOSHAREDATA), retried ? 1 : 0) << name;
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
    SettingsStore::SetInt(Constants::TAG_FAILEDTOSHAREDATA, 1);

    MakeButton(WriteSettingsFile(server), true);
    EXPECT_TRUE(_log.Contains(eLogLevel::Info, "Retrying send data"));
    EXPECT_TRUE(_share->IsSharing());
    FinishUpload();
    Frame();

    EXPECT_FALSE(PopupManager::IsActive());
    EXPECT_TRUE(Messages().empty()) << "the retry is silent";
    EXPECT_EQ(SettingsStore::GetInt(Constants::TAG_FAILEDTOSHAREDATA), 0);
    EXPECT_EQ(TableRows(server, "WordMemoryData").size(), 1u);
    EXPECT_EQ(TableRows(server, "CardMatchingData").size(), 1u);
}

TEST_F(ShareDataButtonTest, WithoutAFailureTheStartSendsNothing)
{
    ResearchDbProcess server;
    WriteRecords();
    MakeButton(WriteSettingsFile(server), true);
    EXPECT_FALSE(_share->IsSharing());
    EXPECT_FALSE(_log.ContainsSubstring("Retrying send data"));
    server.Stop();
    EXPECT_EQ(server.LogText().find("accepted (TDS"), std::string::npos);
}
