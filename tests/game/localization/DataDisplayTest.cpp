/*
 * Checks that data displays show their value once they become active, refresh on the events they
 * listen to and are no longer called after their destruction. Two small displays stand for the two
 * kinds: one writes a text into a label, the other only keeps a number. Both count their refreshes
 * in a struct owned by the test, so the counts can still be read when the displays are gone. The
 * events belong to the static stores and to a settings object of the fixture, all of which outlive
 * the displays.
 */
#include "LocalizationFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "game/localization/AbstractPlayerData.h"
#include "game/localization/AbstractPlayerDataText.h"
#include "game/profile/GameData.h"
#include "game/taskassets/DisplaySettings.h"

#include <functional>

namespace
{
// The calls of the displays below, kept outside them so that a call after their destruction would show.
struct Calls
{
    int Refreshes = 0;
};

// Shows the level, as a level label does, on the progress store, the display language and a settings asset.
class LevelText : public AbstractPlayerDataText
{
public:
    // Both references must outlive the display: the tests keep the calls on their stack and the
    // settings in the fixture.
    LevelText(Calls& outCalls, DisplaySettings& inSettings) : _calls(outCalls), _settings(inSettings) {}
    void Subscribe() override
    {
        ListenTo(GameData::OnPlayerLevelChanged);
        ListenTo(PlayerData::OnDisplayLanguageChanged);
        ListenTo(_settings.OnWordCountChanged);
    }
    // Joins the three values, each from a different event's source: Tamil, level 4 and a word
    // count of 12 give "Tamil 4 12".
    std::string GetData() override
    {
        ++_calls.Refreshes;
        return std::string(EnumName(PlayerData::CurrentData.DisplayLanguage)) + " " +
               std::to_string(GameData::CurrentData.Level) + " " + std::to_string(_settings.WordCount);
    }

private:
    Calls& _calls;
    DisplaySettings& _settings;
};

// A display without a label: it keeps the XP it was last shown.
class XPWatcher : public AbstractPlayerData
{
public:
    explicit XPWatcher(Calls& outCalls) : _calls(outCalls) {}
    void Subscribe() override { ListenTo(GameData::OnPlayerXPChanged); }
    void UpdateDisplayedData() override
    {
        ++_calls.Refreshes;
        Shown = GameData::CurrentData.XP;
    }
    // Starts at -1, a value the tests never set as XP, so a watcher that has not refreshed yet can
    // be told from one that has.
    int Shown = -1;

private:
    Calls& _calls;
};

class DataDisplayTest : public LocalizationTest
{
protected:
    // The label sits on an object of its own, so it stays readable after the display is destroyed.
    // The display gets its label before the build ends, because its first refresh writes into it.
    LevelText* MakeLevelText(Calls& outCalls, TextLabel*& outLabel)
    {
        outLabel = TheScene().CreateObject("Label")->AddComponent<TextLabel>();
        TheScene().BeginBuild();
        auto* text = TheScene().CreateObject("Level")->AddComponent<LevelText>(outCalls, _settings);
        text->SetText(outLabel);
        TheScene().EndBuild();
        return text;
    }

    XPWatcher* MakeWatcher(Calls& outCalls)
    {
        return TheScene().CreateObject("XP")->AddComponent<XPWatcher>(outCalls);
    }

    // Adds up the listeners of the four events that the two displays use, so a zero proves that
    // none of them is left on any of these.
    static std::size_t ListenerTotal(const DisplaySettings& inSettings)
    {
        std::size_t total = inSettings.OnWordCountChanged.ListenerCount();
        for (const Action* event : {&GameData::OnPlayerLevelChanged, &GameData::OnPlayerXPChanged,
                                    &PlayerData::OnDisplayLanguageChanged})
        {
            total += event->ListenerCount();
        }
        return total;
    }

    DisplaySettings _settings;
};

TEST_F(DataDisplayTest, ShowsItsValueWhenFirstActiveAndRefreshesOnItsEvents)
{
    Calls calls;
    TextLabel* label = nullptr;
    MakeLevelText(calls, label);
    // Building alone shows nothing; the first frame makes the display active and fills the label.
    EXPECT_EQ(label->Text(), "");
    Frame();
    EXPECT_EQ(label->Text(), "English 1 0");

    struct Change
    {
        const char* Name;
        std::function<void()> Do;
        std::string Shown;
    };
    const std::vector<Change> changes = {
        {"level", [] { GameData::SetLevel(4); }, "English 4 0"},
        {"display language", [] { PlayerData::SetDisplayLanguage(eLanguage::Tamil); }, "Tamil 4 0"},
        {"settings", [this] { _settings.SetWordCount(12); }, "Tamil 4 12"},
    };
    for (const Change& change : changes)
    {
        // Compares with the count just before the change, so each event must cause exactly one
        // refresh, whatever the earlier ones added. The changes build on each other: the level
        // stays 4 when the language turns to Tamil.
        const int before = calls.Refreshes;
        change.Do();
        EXPECT_EQ(calls.Refreshes, before + 1) << change.Name;
        EXPECT_EQ(label->Text(), change.Shown) << change.Name;
    }
}

TEST_F(DataDisplayTest, ADisplayWithoutALabelShowsWhenFirstActiveAndRefreshes)
{
    Calls calls;
    // The XP is set before the watcher exists, so the 30 can only come from its first refresh and
    // not from the event.
    GameData::SetXP(30);
    XPWatcher* watcher = MakeWatcher(calls);
    EXPECT_EQ(watcher->Shown, -1);
    Frame();
    EXPECT_EQ(watcher->Shown, 30);
    GameData::IncreaseXP(20);
    EXPECT_EQ(watcher->Shown, 50);
    // One refresh on becoming active and one for the increase from 30 to 50.
    EXPECT_EQ(calls.Refreshes, 2);
}

TEST_F(DataDisplayTest, ADestroyedDisplayIsNeverCalledByTheStoresOrTheSettings)
{
    Calls textCalls;
    Calls watcherCalls;
    TextLabel* label = nullptr;
    LevelText* text = MakeLevelText(textCalls, label);
    XPWatcher* watcher = MakeWatcher(watcherCalls);
    Frame();
    // Three listeners of the level text and one of the watcher. Without this check the zero after
    // the destruction would prove nothing.
    ASSERT_EQ(ListenerTotal(_settings), 4u);

    TheScene().Destroy(&text->GetGameObject());
    TheScene().Destroy(&watcher->GetGameObject());
    Frame();
    EXPECT_EQ(ListenerTotal(_settings), 0u);

    // Copies of the counts, since the live ones would grow if a destroyed display were still
    // called. The four changes that follow touch each event the displays had listened to.
    const Calls textBefore = textCalls;
    const Calls watcherBefore = watcherCalls;
    GameData::SetLevel(7);
    GameData::SetXP(90);
    PlayerData::SetDisplayLanguage(eLanguage::Chinese);
    _settings.SetWordCount(5);
    EXPECT_EQ(textCalls.Refreshes, textBefore.Refreshes);
    EXPECT_EQ(watcherCalls.Refreshes, watcherBefore.Refreshes);
    EXPECT_EQ(label->Text(), "English 1 0");
}
} // namespace
