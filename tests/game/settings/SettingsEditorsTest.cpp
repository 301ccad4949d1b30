/*
 * Drives the controls that edit DisplaySettings, a number field and a cheats switch, and checks
 * what ends up in the settings object held by the fixture. A test builds its control on the
 * scene's canvas, steps a frame so that it starts, and then taps or types as a player would. The
 * outcome is read back from the settings, from the control's own text or state and from counters
 * fed by listeners. The switch tests inherit the same settings and counters.
 */
#include "tests/game/screens/ScreensFixture.h"

#include "engine/anim/Animator.h"
#include "engine/anim/StandardAnimations.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIBuilder.h"
#include "game/settings/CheatsToggle.h"
#include "game/settings/CustomToggle.h"
#include "game/settings/SettingModifierDisplayInput.h"
#include "game/taskassets/DisplaySettings.h"

#include <string>

namespace
{
using eSetting = SettingModifierDisplayInput::eDisplaySetting;

class SettingsEditorsTest : public ScreensTest
{
protected:
    // The rate of 1.0 is the "1" a fresh rate field is later expected to show. ScoreDelay gets no
    // listener, so an edit of the answer duration must leave both counters alone.
    void SetUp() override
    {
        ScreensTest::SetUp();
        _settings.WordCount = 10;
        _settings.WordDisplayRate = 1.0f;
        _settings.ScoreDelay = 2.0f;
        _settings.OnWordCountChanged.AddListener([this] { ++_countEvents; });
        _settings.OnWordDisplayRateChanged.AddListener([this] { ++_rateEvents; });
    }

    // The modifier gets its settings, field, setting and bounds before EndBuild, and the frame
    // lets it write the stored value into the field before a test reads it. The scene owns the
    // field, so the reference ends with its object.
    InputField& Field(eSetting inSetting, float inMin, float inMax)
    {
        TheScene().BeginBuild();
        InputField* field = UIBuilder::CreateInputField(*TheScene().Find("Canvas"), "Field", "");
        field->GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f},
                                                                    {600.0f, 120.0f});
        auto* modifier = field->GetGameObject().AddComponent<SettingModifierDisplayInput>();
        modifier->SetDisplaySettings(&_settings);
        modifier->SetInputField(field);
        modifier->SetSetting(inSetting);
        modifier->SetBounds(inMin, inMax);
        TheScene().EndBuild();
        Frame();
        return *field;
    }

    // The Return key is injected into Input, not handed to this field, so the tap has to come
    // first to select it. The text is set directly, and the frame lets the key take effect.
    void Type(InputField& ioField, const std::string& inText)
    {
        Tap(CenterOf(&ioField.GetGameObject()));
        ioField.SetText(inText);
        Input::InjectKey(SDLK_RETURN);
        Frame();
    }

    DisplaySettings _settings;
    int _countEvents = 0;
    int _rateEvents = 0;
};

TEST_F(SettingsEditorsTest, TypedValuesAreStoredWithinTheBoundsAndShownAsStored)
{
    // A word limit loses its fraction instead of being rounded: 12.9 is stored as 12. The text
    // "0,25" lies below the minimum and gives 0.5; had it been rejected, the 5 from the row before
    // would have stayed.
    const struct
    {
        eSetting Setting;
        float Min;
        float Max;
        const char* Typed;
        float Stored;
        const char* Shown;
    } cases[] = {
        {eSetting::WordLimit, 5.0f, 20.0f, "3.7", 5.0f, "5"},
        {eSetting::WordLimit, 5.0f, 20.0f, "12.9", 12.0f, "12"},
        {eSetting::WordLimit, 5.0f, 20.0f, "40", 20.0f, "20"},
        {eSetting::WordRate, 0.5f, 5.0f, "9", 5.0f, "5"},
        {eSetting::WordRate, 0.5f, 5.0f, "0,25", 0.5f, "0.5"},
        {eSetting::WordRate, 0.5f, 5.0f, "1.5", 1.5f, "1.5"},
        {eSetting::AnswerDuration, 0.5f, 5.0f, "0.8", 0.8f, "0.8"},
        {eSetting::AnswerDuration, 0.5f, 5.0f, "7", 5.0f, "5"},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.Typed);
        InputField& field = Field(entry.Setting, entry.Min, entry.Max);
        Type(field, entry.Typed);
        const float stored = entry.Setting == eSetting::WordLimit  ? static_cast<float>(_settings.WordCount)
                             : entry.Setting == eSetting::WordRate ? _settings.WordDisplayRate
                                                                   : _settings.ScoreDelay;
        EXPECT_FLOAT_EQ(stored, entry.Stored);
        EXPECT_EQ(field.Text(), entry.Shown);
        // Fields are placed at the same spot, so the old one has to go before the next is tapped.
        TheScene().Destroy(&field.GetGameObject());
        Frame();
    }
}

TEST_F(SettingsEditorsTest, EachEditRaisesOnlyItsSettingsEvent)
{
    Type(Field(eSetting::WordRate, 0.5f, 5.0f), "9");
    EXPECT_EQ(_rateEvents, 1);
    EXPECT_EQ(_countEvents, 0);
    Type(Field(eSetting::AnswerDuration, 0.5f, 5.0f), "3");
    EXPECT_EQ(_rateEvents, 1);
    EXPECT_EQ(_countEvents, 0);
    // The limit goes from 10 to 8, inside its bounds, and raises the first count event.
    Type(Field(eSetting::WordLimit, 5.0f, 20.0f), "8");
    EXPECT_EQ(_countEvents, 1);
}

TEST_F(SettingsEditorsTest, AnEmptiedOrUnreadableFieldKeepsTheSettingAndShowsItAgain)
{
    InputField& field = Field(eSetting::WordRate, 0.5f, 5.0f);
    EXPECT_EQ(field.Text(), "1");
    Type(field, "2.5");
    for (const char* typed : {"", "-", "."})
    {
        SCOPED_TRACE(typed);
        Type(field, typed);
        EXPECT_FLOAT_EQ(_settings.WordDisplayRate, 2.5f);
        EXPECT_EQ(field.Text(), "2.5");
    }
    // The one event comes from typing 2.5; restoring the text after unreadable input raises none.
    EXPECT_EQ(_rateEvents, 1);
}

TEST_F(SettingsEditorsTest, NumbersAreWrittenInTheirShortestGeneralForm)
{
    // The 10 keeps its zero, so trailing zeros may be dropped only after a decimal point.
    const struct
    {
        float Value;
        const char* Text;
    } cases[] = {{2.0f, "2"}, {1.5f, "1.5"}, {0.8f, "0.8"}, {10.0f, "10"}, {0.125f, "0.125"}};
    for (const auto& entry : cases)
    {
        EXPECT_EQ(SettingModifierDisplayInput::FormatNumber(entry.Value), entry.Text);
    }
}

class CheatsToggleTest : public SettingsEditorsTest
{
protected:
    Button& Switch(bool inDefault)
    {
        // Cheats starts as the opposite of the default, so a test that finds the default there
        // knows the switch wrote it at start.
        _settings.Cheats = !inDefault;
        TheScene().BeginBuild();
        GameObject* object = UIBuilder::CreateElement(*TheScene().Find("Canvas"), "Switch");
        object->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 100.0f});
        UIBuilder::CreateImage(*object, "Track", UIStyle::PRIMARY);
        object->AddComponent<Image>();
        auto* button = object->AddComponent<Button>();
        object->AddComponent<Animator>()->SetController(
            StandardAnimations::ToggleTrack(UIStyle::FIELD_OUTLINE, UIStyle::PRIMARY));
        _toggle = object->AddComponent<CustomToggle>();
        _toggle->SetDefaultState(inDefault);
        auto* cheats = object->AddComponent<CheatsToggle>();
        cheats->SetDisplaySettings(&_settings);
        cheats->SetCustomToggle(_toggle);
        // The listeners are in place before EndBuild, so the event raised at start is counted too.
        _toggle->OnToggledOn.AddListener([this] { ++_ons; });
        _toggle->OnToggledOff.AddListener([this] { ++_offs; });
        TheScene().EndBuild();
        Frame();
        return *button;
    }

    CustomToggle* _toggle = nullptr;
    int _ons = 0;
    int _offs = 0;
};

TEST_F(CheatsToggleTest, CheatsFollowTheSwitchFromItsDefaultState)
{
    Button& button = Switch(false);
    EXPECT_FALSE(_settings.Cheats);
    // One off event comes from the start; the two taps then add one on and one more off.
    EXPECT_EQ(_offs, 1);
    Tap(CenterOf(&button.GetGameObject()));
    EXPECT_TRUE(_settings.Cheats);
    EXPECT_EQ(button.GetGameObject().GetComponent<Animator>()->CurrentStateName(), "ToggleOn");
    Tap(CenterOf(&button.GetGameObject()));
    EXPECT_FALSE(_settings.Cheats);
    EXPECT_EQ(_ons, 1);
    EXPECT_EQ(_offs, 2);
}

TEST_F(CheatsToggleTest, SettingTheSameStatePlaysAndRaisesAgain)
{
    Switch(true);
    EXPECT_TRUE(_settings.Cheats);
    _toggle->SetState(true);
    // The start raised the first on event, and setting the same state again raises the second.
    EXPECT_EQ(_ons, 2);
    EXPECT_TRUE(_settings.Cheats);
}
} // namespace
