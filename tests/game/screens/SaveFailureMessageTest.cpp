/*
 * Makes saves fail on demand and counts how often the player is told about it. Changes to the game
 * data trigger the saves, a SaveFailureMessage component puts the message on show, and the
 * message's OnDisplayed callback raises the counter.
 */
#include "ScreensFixture.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Scene.h"
#include "engine/core/TextFile.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/profile/DataManager.h"
#include "game/profile/GameData.h"
#include "game/screens/NotificationManager.h"
#include "game/screens/NotificationMessage.h"
#include "game/screens/SaveFailureMessage.h"
#include "scenes/templates/NotificationTemplate.h"

namespace
{
class SaveFailureMessageTest : public ScreensTest
{
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        NotificationTemplate::Build(TheScene());
        _message.SetText(AssetStore::Find<SimpleLocalizedText>("Message_SaveFailed"));
        _message.Duration = 0.5f;
        _message.OnDisplayed = [this] { ++_shown; };
        TheScene().CreateObject("SaveFailure")->AddComponent<SaveFailureMessage>()->SetMessage(&_message);
        Frame();
    }

    void TearDown() override
    {
        TextFile::SetFaultInjector(nullptr);
        // The fault has to be lifted first, so that saves still waiting can be written before the
        // scene is taken down.
        DataManager::WaitForSaves();
        ScreensTest::TearDown();
    }

    NotificationMessage _message;
    int _shown = 0;
};

// The saves of a full disk fail one after another: the player is told once, over the whole screen, and the
// game goes on; once saving works again, a later failure is told again.
TEST_F(SaveFailureMessageTest, TheFirstFailedSaveIsToldOnceAndTheGameGoesOn)
{
    // Answering true for whichever step asks makes the saves fail until the injector is removed.
    TextFile::SetFaultInjector([](TextFile::eStep) { return true; });

    GameData::AddMatchingTiming(1.0f);
    RunFor(0.5f);
    GameData::AddMatchingTiming(2.0f);
    RunFor(0.5f);

    EXPECT_EQ(_shown, 1);
    EXPECT_TRUE(DataManager::HasWaitingSaves());

    TextFile::SetFaultInjector(nullptr);
    // This save succeeds and takes the waiting ones with it, which also allows the next failure to
    // be told.
    GameData::AddMatchingTiming(3.0f);
    RunFor(0.5f);
    EXPECT_FALSE(DataManager::HasWaitingSaves());
    EXPECT_EQ(_shown, 1);

    TextFile::SetFaultInjector([](TextFile::eStep) { return true; });
    RunFor(5.0f);
    GameData::AddMatchingTiming(4.0f);
    RunFor(5.0f);
    EXPECT_EQ(_shown, 2);
}
} // namespace
