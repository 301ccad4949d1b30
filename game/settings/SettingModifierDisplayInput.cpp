#include "SettingModifierDisplayInput.h"

#include "SavedDisplaySettings.h"

#include "game/common/DebugUtils.h"
#include "engine/core/FloatText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

void SettingModifierDisplayInput::SetBounds(float inMinValue, float inMaxValue)
{
    _minValue = inMinValue;
    _maxValue = inMaxValue;
}

void SettingModifierDisplayInput::Awake()
{
    DebugUtils::CheckAssign(_displaySettings, "_displaySettings");
    DebugUtils::CheckAssign(_inputField, "_inputField");
}

void SettingModifierDisplayInput::Start()
{
    AbstractDataModifier::Start();
    UpdateInputDisplay();
}

void SettingModifierDisplayInput::Subscribe()
{
    if (_inputField)
    {
        _inputField->OnEndEdit.AddListener(
            [self = Handle<SettingModifierDisplayInput>(this)](const std::string&)
            {
                if (self)
                {
                    self->ModifyData();
                }
            });
    }
}

float SettingModifierDisplayInput::GetData(const DisplaySettings& inDisplaySettings) const
{
    switch (_setting)
    {
    case eDisplaySetting::AnswerDuration:
        return inDisplaySettings.ScoreDelay;
    case eDisplaySetting::WordRate:
        return inDisplaySettings.WordDisplayRate;
    case eDisplaySetting::WordLimit:
        return static_cast<float>(inDisplaySettings.WordCount);
    }
    return 0.0f;
}

std::string SettingModifierDisplayInput::FormatNumber(float inValue)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%.7g", static_cast<double>(inValue));
    return text;
}

void SettingModifierDisplayInput::UpdateInputDisplay()
{
    if (_inputField && _displaySettings != nullptr)
    {
        // A word limit of 0 or less is the whole list: the field stays empty and its placeholder says so
        // ("All"), rather than a "0" under "5 to 20".
        const float value = GetData(*_displaySettings);
        const bool wholeList = _setting == eDisplaySetting::WordLimit && value <= 0.0f;
        _inputField->SetTextWithoutNotify(wholeList ? std::string() : FormatNumber(value));
    }
}

std::optional<float> SettingModifierDisplayInput::GetClampedInput() const
{
    if (!_inputField)
    {
        return std::nullopt;
    }
    // The field takes a comma as the decimal point, as many phones' keyboards type it.
    std::string text = _inputField->Text();
    std::replace(text.begin(), text.end(), ',', '.');
    float value = 0.0f;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [stop, error] = FloatText::Parse(first, last, value);
    if (first == last || error != std::errc() || stop != last || !std::isfinite(value))
    {
        return std::nullopt;
    }
    return std::clamp(value, _minValue, _maxValue);
}

void SettingModifierDisplayInput::ModifyData()
{
    if (!_inputField || _displaySettings == nullptr)
    {
        return;
    }
    // An emptied field is an edit given up: it shows the value in use again, which stays as it is (the
    // value of the screen's first showing would undo a later change without a word).
    const std::optional<float> value = _inputField->Text().empty() ? std::nullopt : GetClampedInput();
    if (value)
    {
        switch (_setting)
        {
        case eDisplaySetting::WordLimit:
            _displaySettings->SetWordCount(static_cast<int>(std::trunc(*value)));
            break;
        case eDisplaySetting::WordRate:
            _displaySettings->SetWordDisplayRate(*value);
            break;
        case eDisplaySetting::AnswerDuration:
            _displaySettings->ScoreDelay = *value;
            break;
        }
        SavedDisplaySettings::Save(*_displaySettings);
    }
    UpdateInputDisplay();
}
