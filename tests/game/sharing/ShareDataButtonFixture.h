/*
 * Sets up a running game with a scene that holds the send-data button, a popup and the
 * notification bar, and offers the steps an upload test is made of. A test usually writes records,
 * builds the button with a settings file, starts an upload by click or by ShareData, waits with
 * FinishUpload and then reads the messages. The upload runs on a worker thread while its outcome
 * reaches the scene through frames, so both have to be served before anything is checked. Engine,
 * worker and failure flag are shared by the whole process, which is why SetUp and TearDown reset
 * or drain them.
 */
#pragma once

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
#include "game/sharing/RoundUploader.h"
#include "game/sharing/ShareDataButton.h"
#include "scenes/GameStartup.h"
#include "scenes/templates/NotificationTemplate.h"
#include "scenes/templates/PopupTemplate.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// The share-data button as the profile panel builds it, with the scene's popup and notifications, over an
// empty data folder.
class ShareDataButtonFixture : public UploadFixture
{
protected:
    static inline const std::string CARD = "Popup/Popup Canvas/Panel/Content/Card";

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
        // The flag is static and outlives a test, so a failure in one would otherwise show up in
        // the next.
        DataSender::FailedToSendData = false;
    }

    // The worker is waited for first, because an upload still running would otherwise go on while
    // the engine and the data folder are taken down.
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

    // Gives the address of the asset in the store, which keeps ownership. Message does the same,
    // so messages can be compared by pointer.
    static const SimpleLocalizedText* Text(const std::string& inId)
    {
        return &AssetStore::Get<SimpleLocalizedText>(inId);
    }
    static NotificationMessage* Message(const std::string& inId)
    {
        return &AssetStore::Get<NotificationMessage>(inId);
    }

    // The button as the profile panel builds it, uploading with the given settings file; with inRetry a
    // DataRetryer beside it, with inRoundUploads a RoundUploader.
    void MakeButton(const std::string& inSettingsFile, bool inRetry = false, bool inRoundUploads = false)
    {
        // Components are added and wired between BeginBuild and EndBuild, so they start with their
        // references set. That matters for DataRetryer, which may start an upload at once.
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
        if (inRoundUploads)
        {
            object.AddComponent<RoundUploader>()->SetShareDataButton(_share);
        }
        TheScene().EndBuild();
        Frame();
    }

    // Invokes the event itself, without a pointer event, so it does not test whether the button
    // can be reached by a tap.
    static void Click(Button* inButton) { inButton->OnClick.Invoke(); }
    // The popup has to be open: the confirm button is looked up by path and used without a null
    // check.
    static void ClickConfirm()
    {
        Click(Engine::ActiveScene()->Find(CARD + "/Confirm")->GetComponent<Button>());
    }

    static std::string TextAt(const std::string& inPath)
    {
        return Engine::ActiveScene()->Find(inPath)->GetComponent<TextLabel>()->Text();
    }

    // Lists the messages in the order of the container's children and skips children without a
    // display. The pointers are the assets', so they compare equal to what Message returns.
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

    // Puts one record into each of two packet files, both for the game "g1", so a full upload
    // carries one row of each kind.
    static void WriteRecords()
    {
        DataManager::AddToJSON(MemoryRecord("g1", "apple"), Constants::FILE_NAME_MEMORYLISTPACKET);
        DataManager::AddToJSON(MatchingRecord("g1", "Fruit"), Constants::FILE_NAME_MATCHINGPACKET);
    }

    // The scene owns these objects. MakeButton overwrites the pointers below, which are stale
    // between destroying a button and making the next.
    GameObject* _canvas = nullptr;
    Button* _button = nullptr;
    SimpleLocalizedTextDisplay* _label = nullptr;
    GameObject* _spinner = nullptr;
    ShareDataButton* _share = nullptr;
};
