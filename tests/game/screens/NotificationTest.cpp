/*
 * Tests how queued notifications are shown, typed, dismissed and removed. Messages made by the
 * fixture go to the scene's NotificationManager, which puts displays under one container, and the
 * messages' callbacks write to a shared log that gives the order of events. Bar and full-screen
 * messages wait in separate lanes. A queued message appears only after a frame has run, so the
 * tests step the headless driver before they look for it.
 */
#include "ScreensFixture.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/UIBuilder.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/screens/NotificationManager.h"
#include "game/screens/NotificationMessage.h"
#include "game/screens/NotificationMessageDisplay.h"
#include "scenes/templates/BarMessageTemplate.h"
#include "scenes/templates/FullscreenMessageTemplate.h"
#include "scenes/templates/NotificationTemplate.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The typewriter's steps: 16-bit units, so an emoji counts twice.
std::size_t Units(const std::string& inText)
{
    std::size_t units = 0;
    for (const char byte : inText)
    {
        const auto value = static_cast<unsigned char>(byte);
        // Continuation bytes have the form 10xxxxxx, so any other byte starts a character and
        // counts one.
        units += (value & 0xC0) != 0x80 ? 1 : 0;
        // A lead byte of the form 11110xxx starts a four-byte character, which UTF-16 holds as two
        // units. The bytes F0 9F 93 A4 thus add 2, 0, 0 and 0.
        units += (value & 0xF8) == 0xF0 ? 1 : 0;
    }
    return units;
}

const std::string CONTAINER = "Notifications/Container";

class NotificationTest : public ScreensTest
{
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        NotificationTemplate::Build(TheScene());
        Frame();
        ASSERT_NE(NotificationManager::Instance(), nullptr);
    }

    // A message whose callbacks write its name to the log; its text is a localized text of the game.
    NotificationMessage& Message(const std::string& inName, float inDuration)
    {
        // The manager is handed a plain pointer to the message, so its address must not change.
        // Held by unique_ptr, it stays in place when _messages grows.
        auto message = std::make_unique<NotificationMessage>();
        message->SetText(AssetStore::Find<SimpleLocalizedText>("Message_DataSent"));
        message->Sprite = "📤";
        message->Duration = inDuration;
        message->OnDisplayed = [this, inName] { _log += "shown:" + inName + " "; };
        message->OnDismissed = [this, inName] { _log += "dismissed:" + inName + " "; };
        _messages.push_back(std::move(message));
        return *_messages.back();
    }

    // The displays of the messages on show, bars first, in the container's order.
    std::vector<NotificationMessageDisplay*> Shown(const char* inRootName)
    {
        std::vector<NotificationMessageDisplay*> shown;
        for (GameObject* child : Object(CONTAINER)->Children())
        {
            // A dismissed display remains a child while it fades out, hence the check of Dismissed
            // besides the active state. The root's name tells a bar from a full-screen message.
            auto* display = child->GetComponent<NotificationMessageDisplay>();
            if (child->Name() == inRootName && child->ActiveSelf() && display != nullptr &&
                !display->Dismissed())
            {
                shown.push_back(display);
            }
        }
        return shown;
    }

    std::string _log;
    std::vector<std::unique_ptr<NotificationMessage>> _messages;
};

TEST_F(NotificationTest, BarMessagesQueuedTogetherComeOneAfterAnotherWhileTheFullScreenLaneRunsBeside)
{
    for (int i = 1; i <= 5; ++i)
    {
        NotificationManager::Instance()->EnqueueMessage(&Message("bar" + std::to_string(i), 1.0f), false,
                                                        true);
    }
    NotificationManager::Instance()->EnqueueMessage(&Message("full", 2.5f), true, false);
    EXPECT_EQ(_log, "") << "queued messages wait for the next frame";
    Frame();
    EXPECT_EQ(_log, "shown:bar1 shown:full ");
    EXPECT_EQ(Shown(BarMessageTemplate::ROOT).size(), 1u);
    EXPECT_EQ(Shown(FullscreenMessageTemplate::ROOT).size(), 1u);

    _log.clear();
    // Five bars of one second each end at about 1, 2, 3, 4 and 5 seconds, and the full-screen
    // message at 2.5, between the showing and the dismissal of bar3. The extra 0.2 seconds absorb
    // the rounding to whole frames.
    RunFor(5.2f);
    EXPECT_EQ(_log, "dismissed:bar1 shown:bar2 dismissed:bar2 shown:bar3 dismissed:full dismissed:bar3 "
                    "shown:bar4 dismissed:bar4 shown:bar5 dismissed:bar5 ");
    RunFor(0.5f);
    EXPECT_TRUE(Object(CONTAINER)->Children().empty()) << "every message is removed after its fade-out";
}

TEST_F(NotificationTest, ATappedMessageIsDismissedOnceAndRemovedAQuarterSecondLater)
{
    NotificationManager::Instance()->EnqueueMessage(&Message("tapped", 3.0f), false, false);
    Frame();
    RunFor(1.0f);
    TapOn(CONTAINER + "/" + BarMessageTemplate::ROOT + "/Text");
    EXPECT_EQ(_log, "shown:tapped dismissed:tapped ");
    // This second tap hits a message that is already fading out; it must not raise OnDismissed
    // again.
    TapOn(CONTAINER + "/" + BarMessageTemplate::ROOT + "/Text");
    // The two waits of 0.2 and 0.1 seconds lie on either side of the quarter second that the
    // removal takes.
    RunFor(0.2f);
    EXPECT_NE(TheScene().Find(CONTAINER + "/" + BarMessageTemplate::ROOT), nullptr) << "still fading out";
    RunFor(0.1f);
    EXPECT_EQ(TheScene().Find(CONTAINER + "/" + BarMessageTemplate::ROOT), nullptr);
    RunFor(3.0f);
    EXPECT_EQ(_log, "shown:tapped dismissed:tapped ") << "the timer finds it dismissed already";
}

TEST_F(NotificationTest, GotItDismissesAFullScreenMessage)
{
    // With a duration of 60 seconds the timer cannot be what dismisses the message here.
    NotificationManager::Instance()->EnqueueMessage(&Message("tutorial", 60.0f), true, false);
    Frame();
    const std::string page = CONTAINER + "/" + FullscreenMessageTemplate::ROOT;
    EXPECT_EQ(TextOf(page + "/Got It/Label"), "Got it");
    EXPECT_EQ(TextOf(page + "/Halo/Picture"), "📤");
    // A tap beside the button does nothing.
    TapOn(page + "/Card/Text");
    EXPECT_EQ(_log, "shown:tutorial ");
    TapOn(page + "/Got It");
    EXPECT_EQ(_log, "shown:tutorial dismissed:tutorial ");
}

class TimeScaleNotifications : public NotificationTest, public ::testing::WithParamInterface<float>
{
};

// The typewriter and the dismissal run on real time, so a paused game still types and clears its messages.
TEST_P(TimeScaleNotifications, AnAnimatedMessageIsTypedAtOneCharacterPerTickAndLeavesAfterItsDuration)
{
    // Short frames, so that a tick ends close to the moment it asked for.
    constexpr float STEP = 0.001f;
    // Two seconds in steps of a millisecond make about 2000 frames, and the test reads only the
    // text and the log.
    SetDrawing(false);
    Time::SetTimeScale(GetParam());
    NotificationMessage& message = Message("typed", 2.0f);
    const std::string full = message.Text();
    // A very short text would be typed before its rate could be measured.
    ASSERT_GT(Units(full), 10u);
    NotificationManager::Instance()->EnqueueMessage(&message, false, true);
    // This step shows the message and types its first character, so the clock is read right after
    // it and the expected count begins at 1.
    HeadlessDriver::Step(STEP);
    const double start = Time::UnscaledTimeSinceStart();
    const std::string text = CONTAINER + "/" + BarMessageTemplate::ROOT + "/Text";
    EXPECT_EQ(Units(TextOf(text)), 1u);

    while (TextOf(text) != full)
    {
        HeadlessDriver::Step(STEP);
        const double elapsed = Time::UnscaledTimeSinceStart() - start;
        // One unit comes every 0.025 seconds: after 0.25 seconds 1 + 10 = 11 are expected, and the
        // checks below accept 9.45 to 11.5. The lower side is wider because a tick can end only on
        // a frame, so typing may lag a little but must not run ahead.
        const double expected = 1.0 + elapsed / 0.025;
        const auto typed = static_cast<double>(Units(TextOf(text)));
        ASSERT_LE(typed, expected + 0.5) << elapsed;
        ASSERT_GE(typed, expected * 0.95 - 1.0) << elapsed;
        // Ends the loop if the text never becomes complete.
        ASSERT_LT(elapsed, 10.0);
    }
    // Typing must finish before the message leaves. At this rate, two seconds are enough for about
    // 80 units.
    EXPECT_EQ(_log, "shown:typed ");
    while (_log == "shown:typed ")
    {
        HeadlessDriver::Step(STEP);
    }
    // The duration counts from the moment the message appears, not from the end of its typing.
    EXPECT_NEAR(Time::UnscaledTimeSinceStart() - start, 2.0, 0.01);
    RunFor(0.3f);
    EXPECT_EQ(TheScene().Find(text), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Notification, TimeScaleNotifications, ::testing::Values(1.0f, 0.0f),
                         [](const auto& inInfo) { return inInfo.param == 0.0f ? "Paused" : "Running"; });

TEST_F(NotificationTest, AnUnanimatedMessageShowsItsWholeTextAtOnce)
{
    NotificationMessage& message = Message("plain", 2.0f);
    NotificationManager::Instance()->EnqueueMessage(&message, false, false);
    Frame();
    EXPECT_EQ(TextOf(CONTAINER + "/" + BarMessageTemplate::ROOT + "/Text"), message.Text());
}

TEST_F(NotificationTest, TheTextIsLocalizedWhenTheMessageIsShownNotWhenQueued)
{
    NotificationMessage& first = Message("first", 1.0f);
    NotificationMessage& second = Message("second", 1.0f);
    NotificationManager::Instance()->EnqueueMessage(&first, false, false);
    NotificationManager::Instance()->EnqueueMessage(&second, false, false);
    Frame();
    const std::string english = first.Text();
    PlayerData::SetDisplayLanguage(eLanguage::Chinese);
    // Passes the first message's one second, so the second is now on show. Both use the same
    // localized text, and only the language can make them differ.
    RunFor(1.1f);
    const std::vector<NotificationMessageDisplay*> shown = Shown(BarMessageTemplate::ROOT);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front()->Message, &second);
    const std::string chinese =
        shown.front()->GetGameObject().FindChild("Text")->GetComponent<TextLabel>()->Text();
    EXPECT_NE(chinese, english);
    EXPECT_EQ(chinese, second.Text());
}

TEST_F(NotificationTest, ATemplateWithoutADisplayIsActivatedInTurnAndDoesNotHoldItsLane)
{
    // A second manager of its own scene, with a plain template for the bar lane.
    auto scene = std::make_unique<Scene>("Plain");
    // The reference is taken before the move, since the unique_ptr is empty once the engine owns
    // the scene.
    Scene& plain = *scene;
    Engine::SwitchScene(std::move(scene));
    plain.BeginBuild();
    GameObject* root = UIBuilder::CreateCanvas(plain, "Notifications");
    GameObject* container = UIBuilder::CreateElement(*root, "Container");
    auto* manager = root->AddComponent<NotificationManager>();
    manager->SetContainer(container);
    // The element built here carries no NotificationMessageDisplay, so the manager has nothing to
    // tell it when the message is over.
    manager->SetBarMessageTemplate([](Scene&, GameObject* inParent)
                                   { return UIBuilder::CreateElement(*inParent, "Plain"); });
    manager->SetFullscreenMessageTemplate(&FullscreenMessageTemplate::Build);
    plain.EndBuild();
    Frame();

    manager->EnqueueMessage(&Message("a", 1.0f), false, true);
    manager->EnqueueMessage(&Message("b", 1.0f), false, true);
    // Queuing builds the element at once but leaves it inactive until its turn comes.
    EXPECT_FALSE(container->Children()[0]->ActiveSelf());
    Frame();
    EXPECT_TRUE(container->Children()[0]->ActiveSelf());
    EXPECT_FALSE(container->Children()[1]->ActiveSelf());
    // One frame later the second element is active too, long before the first message's second is
    // up. Without a display there is no dismissal to wait for, and neither callback runs.
    Frame();
    EXPECT_TRUE(container->Children()[1]->ActiveSelf());
    EXPECT_EQ(_log, "");
}

TEST_F(NotificationTest, TheShippedMessagesHaveAPictureADurationAndTextInEveryLanguage)
{
    const std::vector<NotificationMessage*> messages = AssetStore::All<NotificationMessage>();
    // Adding or removing a shipped message means changing this count.
    EXPECT_EQ(messages.size(), 15u);
    for (const NotificationMessage* message : messages)
    {
        EXPECT_FALSE(message->Sprite.empty()) << message->Id();
        EXPECT_GE(message->Duration, 3.0f) << message->Id();
        for (const eLanguage language :
             {eLanguage::English, eLanguage::Chinese, eLanguage::Malay, eLanguage::Tamil})
        {
            PlayerData::CurrentData.DisplayLanguage = language;
            EXPECT_FALSE(message->Text().empty()) << message->Id();
        }
    }
}

TEST_F(NotificationTest, TheManagerOfANewSceneTakesOver)
{
    // No frame runs before the switch, so this message is still waiting when its scene goes.
    NotificationManager::Instance()->EnqueueMessage(&Message("left behind", 1.0f), false, false);
    auto scene = std::make_unique<Scene>("Next");
    Scene& next = *scene;
    Engine::SwitchScene(std::move(scene));
    EXPECT_EQ(NotificationManager::Instance(), nullptr) << "a scene without a manager has none";

    next.BeginBuild();
    NotificationTemplate::Build(next);
    next.EndBuild();
    ASSERT_NE(NotificationManager::Instance(), nullptr);
    // The old manager's memory may be reused, so its address says nothing: the scene does.
    EXPECT_EQ(&NotificationManager::Instance()->GetScene(), &next);
    Frame();
    EXPECT_EQ(_log, "") << "queued messages die with their scene";
}
} // namespace
