#pragma once

#include "game/common/AbstractDataModifier.h"
#include "game/taskassets/DisplaySettings.h"

#include "engine/core/Handle.h"
#include "engine/ui/InputField.h"

#include <optional>
#include <string>

// A number field that edits one player-editable setting within its bounds. The stored value is written back
// into the field after each edit, so the player sees it bounded (and whole for the word limit); an emptied
// field, or text that is no number, leaves the setting as it is and shows it again.
class SettingModifierDisplayInput : public AbstractDataModifier
{
public:
    enum class eDisplaySetting
    {
        AnswerDuration = 0,
        WordRate = 1,
        WordLimit = 2
    };

    void Subscribe() override;
    void ModifyData() override;

    // The edited setting of the given settings, the word count as a float; 0 for an unknown setting.
    float GetData(const DisplaySettings& inDisplaySettings) const;
    void UpdateInputDisplay();
    // The field's text as a number within the bounds; none when it is no number.
    std::optional<float> GetClampedInput() const;

    // The general numeric form with up to seven significant digits and no trailing zeros: 2, 1.5, 0.8, 10.
    static std::string FormatNumber(float inValue);

    // Set up before the object is created (template code), as the editor would.
    void SetDisplaySettings(DisplaySettings* inSettings) { _displaySettings = inSettings; }
    void SetInputField(InputField* inField) { _inputField = inField; }
    void SetSetting(eDisplaySetting inSetting) { _setting = inSetting; }
    void SetBounds(float inMinValue, float inMaxValue);

protected:
    void Awake() override;
    void Start() override;

private:
    DisplaySettings* _displaySettings = nullptr;
    Handle<InputField> _inputField;
    eDisplaySetting _setting = eDisplaySetting::AnswerDuration;
    float _minValue = 0.0f;
    float _maxValue = 0.0f;
};
