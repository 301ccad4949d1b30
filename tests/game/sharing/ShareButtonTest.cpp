// The invitation: its text, the share sheet where there is one, and the clipboard with a bar message where
// there is none.
#include "tests/engine/platform/FakeJavaBridge.h"
#include "tests/game/profile/RecordFilesFixture.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "engine/platform/Clipboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIBuilder.h"
#include "game/research/LinkSettings.h"
#include "game/screens/NotificationManager.h"
#include "game/screens/NotificationMessageDisplay.h"
#include "game/sharing/ShareButton.h"
#include "scenes/GameStartup.h"
#include "scenes/templates/NotificationTemplate.h"

#include <SDL.h>
#include <fstream>

namespace
{
const std::string ANDROID_URL = "https://play.google.com/store/apps/details?id=org.dravik.solvenne";
const std::string IOS_URL = "https://apps.apple.com/app/id000000";

class ShareButtonTest : public RecordFilesFixture
{
protected:
    // SDL's clipboard needs the video subsystem, so that comes up before the button can copy
    // anything. The assets are loaded by GameStartup before "InviteCopied" is looked up, and the
    // notification template supplies the container that MessagesQueued counts.
    void SetUp() override
    {
        RecordFilesFixture::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        Engine::Shutdown();
        GameStartup::Start(SOLVENNE_ASSET_DIR);
        Engine::SwitchScene(std::make_unique<Scene>("Invite"));
        Scene& scene = *Engine::ActiveScene();
        GameObject* canvas = UIBuilder::CreateCanvas(scene, "Canvas");
        NotificationTemplate::Build(scene);
        scene.BeginBuild();
        _button = UIBuilder::CreateButton(*canvas, "Invite", "Invite");
        auto* share = _button->GetGameObject().AddComponent<ShareButton>();
        share->SetAppUrls(ANDROID_URL, IOS_URL);
        share->SetCopiedMessage(&AssetStore::Get<NotificationMessage>("InviteCopied"));
        scene.EndBuild();
        HeadlessDriver::Step(1.0f / 60.0f);
    }

    // Undoes SetUp in reverse: the engine ends while SDL video is still up, and the base fixture
    // goes last.
    void TearDown() override
    {
        Engine::Shutdown();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        RecordFilesFixture::TearDown();
    }

    // Counts the children of the bar's container, so it needs the scene built by SetUp.
    static std::size_t MessagesQueued()
    {
        return Engine::ActiveScene()->Find("Notifications/Container")->Children().size();
    }

    Button* _button = nullptr;
};
} // namespace

// InvitationText is static and takes both links as arguments, so this test needs neither engine
// nor scene.
TEST(InvitationTextTest, TheStoreLinksStandOnTheirOwnLinesAfterTheMessage)
{
    EXPECT_EQ(ShareButton::InvitationText("A", "I"), "Hey there! Check out this game that I am playing "
                                                     "called Dravik Solvenne!\n\nAndroid: \nA\n\niOS: \nI");
}

TEST_F(ShareButtonTest, WithoutAShareSheetTheInvitationGoesOnTheClipboardAndABarMessageSaysSo)
{
    _button->OnClick.Invoke();
    // The clipboard has no subject field, so the title goes in front of the invitation, followed
    // by a blank line.
    EXPECT_EQ(Clipboard::GetText(),
              std::string("Dravik Solvenne\n\n") + ShareButton::InvitationText(ANDROID_URL, IOS_URL));
    EXPECT_EQ(MessagesQueued(), 1u);
}

TEST_F(ShareButtonTest, OnAndroidItOpensTheShareSheetWithTheTitleAndTheInvitation)
{
    // The bridge has to exist before the click, since its presence sends the button down the
    // Android path, and it has to live on while its recorded calls are searched.
    FakeJavaBridge bridge;
    _button->OnClick.Invoke();
    const std::string text = ShareButton::InvitationText(ANDROID_URL, IOS_URL);
    // The title travels as the subject and the invitation as the text. The searches find each call
    // wherever it stands, so their order is not checked.
    EXPECT_NE(std::find(bridge.Calls.begin(), bridge.Calls.end(),
                        "Intent.putExtra(Intent.EXTRA_SUBJECT, \"Dravik Solvenne\")"),
              bridge.Calls.end());
    EXPECT_NE(std::find(bridge.Calls.begin(), bridge.Calls.end(),
                        "Intent.putExtra(Intent.EXTRA_TEXT, \"" + text + "\")"),
              bridge.Calls.end());
    EXPECT_EQ(MessagesQueued(), 0u);
}

TEST_F(ShareButtonTest, LinksComeFromTheDeploymentSettingsAndTheEnvironmentWins)
{
    const std::string file = Folder() + "/deployment.json";
    // The study link is the number 3 on purpose, to show that one bad entry does not spoil the two
    // good ones.
    std::ofstream(file)
        << R"({"server": "db", "links": {"Android": "https://a", "iOS": "https://i", "Study": 3}})";
    const LinkSettings links = LinkSettings::Load(file);
    EXPECT_EQ(links.Get(LinkSettings::ANDROID_STORE), "https://a");
    EXPECT_EQ(links.Get(LinkSettings::IOS_STORE), "https://i");
    EXPECT_EQ(links.Get(LinkSettings::STUDY), "") << "a link that is no text is left out";
    ::setenv("SOLVENNE_LINK_STUDY", "https://study", 1);
    // The variable is set after Load, so this passes only if Get reads the environment at the time
    // of the call.
    EXPECT_EQ(links.Get(LinkSettings::STUDY), "https://study");
    ::unsetenv("SOLVENNE_LINK_STUDY");
    // A missing file gives empty links, not an error.
    EXPECT_EQ(LinkSettings::Load(Folder() + "/missing.json").Get(LinkSettings::ANDROID_STORE), "");
}
