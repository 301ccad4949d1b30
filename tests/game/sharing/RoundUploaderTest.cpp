// Each round's records leave soon after the round when they go through the upload service, silently; the
// database's path waits for "Send data" and the retry at start, as before.
#include "ShareDataButtonFixture.h"

#include "game/research/PacketData.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace
{
class RoundUploaderTest : public ShareDataButtonFixture
{
protected:
    // Settings naming a service on this computer where nothing listens, or a database: an upload that is
    // tried fails, and the failure flag tells that it was tried.
    std::string WriteSettings(bool inService) const
    {
        const std::string path = Folder() + "/round-settings.json";
        const nlohmann::json json =
            inService ? nlohmann::json{{"service", "http://127.0.0.1:9"}, {"token", "study-token"}}
                      : nlohmann::json{{"server", "127.0.0.1"},
                                       {"port", 9},
                                       {"login", "game"},
                                       {"password", "secret"},
                                       {"encryption", "off"}};
        std::ofstream(path) << json.dump();
        std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::owner_write);
        return path;
    }

    // Frames until the upload, if one started, has ended. The transport answers on a thread of its own, which a
    // busy machine may keep waiting for many frames: the bound is a generous deadline, not a frame count.
    void FramesUntilIdle()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (int frame = 0; (frame < 2 || _share->IsSharing()) && std::chrono::steady_clock::now() < deadline;
             ++frame)
        {
            FinishUpload();
            std::this_thread::yield();
        }
    }
};
} // namespace

TEST_F(RoundUploaderTest, ARoundIsSentSilentlyOnlyThroughTheService)
{
    struct Case
    {
        const char* Name;
        bool Service;
        bool RoundEnds;
        bool Sent;
    };
    for (const Case& c :
         {Case{"service, round", true, true, true}, Case{"service, no round", true, false, false},
          Case{"database, round", false, true, false}})
    {
        SCOPED_TRACE(c.Name);
        SettingsStore::DeleteKey(Constants::TAG_FAILEDTOSHAREDATA);
        MakeButton(WriteSettings(c.Service), false, true);
        WriteRecords();
        if (c.RoundEnds)
        {
            PacketData::OnPacketCreated.Invoke();
        }
        Frame();
        EXPECT_EQ(_share->IsSharing() || SettingsStore::HasKey(Constants::TAG_FAILEDTOSHAREDATA), c.Sent);
        FramesUntilIdle();
        EXPECT_EQ(PrefsUtils::GetBool(Constants::TAG_FAILEDTOSHAREDATA), c.Sent);
        EXPECT_TRUE(Messages().empty()) << "silent";
        TheScene().Destroy(&_button->GetGameObject());
        Frame();
    }
}

// Rounds that end while an upload runs go with one more upload once it has ended, not with one each.
TEST_F(RoundUploaderTest, RoundsDuringAnUploadGoWithTheNextOne)
{
    MakeButton(WriteSettings(true), false, true);
    WriteRecords();
    _share->ShareData(false);
    PacketData::OnPacketCreated.Invoke();
    PacketData::OnPacketCreated.Invoke();
    Frame();
    FramesUntilIdle();
    SettingsStore::DeleteKey(Constants::TAG_FAILEDTOSHAREDATA);
    FramesUntilIdle();
    EXPECT_TRUE(PrefsUtils::GetBool(Constants::TAG_FAILEDTOSHAREDATA)) << "the rounds' upload came after";
    SettingsStore::DeleteKey(Constants::TAG_FAILEDTOSHAREDATA);
    FramesUntilIdle();
    EXPECT_FALSE(SettingsStore::HasKey(Constants::TAG_FAILEDTOSHAREDATA)) << "and only one";
}
