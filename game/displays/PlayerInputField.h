#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/research/ResearchColumns.h"

#include <optional>
#include <string>

// A text field that edits one profile value: it shows the value when it first becomes active and saves what
// was typed when editing ends. An emptied field shows the stored value again and saves nothing. A
// participant ID is saved without the white space around it. It does not follow changes made elsewhere.
class PlayerInputField : public Component
{
public:
    enum class eInputMode
    {
        Name = 0,
        Age = 1,
        Country = 2,
        ParticipantID = 3
    };

    // The width of the research tables' ParticipantID column, in UTF-16 code units as NVARCHAR counts them,
    // so that a typed ID always fits the database.
    static constexpr int PARTICIPANT_ID_MAX_LENGTH =
        static_cast<int>(ResearchColumns::PARTICIPANT_ID_MAX_LENGTH);

    // Also called when editing ends.
    void SaveInput();

    // Set up before the object is created (template code), as the editor would.
    void SetInputMode(eInputMode inMode) { _inputMode = inMode; }
    void SetInputField(InputField* inInputField) { _inputField = inInputField; }
    // A button that works only while the field holds a participant ID (white space alone is none).
    void SetRequiredBy(Button* inButton) { _requiredBy = inButton; }

    // The text as an age: a decimal 32-bit integer with an optional sign and white space around it, else none
    // (no age given).
    static std::optional<int> ParseAge(const std::string& inText);
    // The longest start of the text that takes at most inMaxUnits UTF-16 code units.
    static std::string CutToUtf16Units(const std::string& inText, int inMaxUnits);

protected:
    void Awake() override;
    void Start() override;

private:
    void UpdateInputDisplay();
    bool IsInputFieldEmpty() const;
    void KeepWithinColumn();
    void UpdateRequiredBy();

    eInputMode _inputMode = eInputMode::Name;
    Handle<InputField> _inputField;
    Handle<Button> _requiredBy;
};
