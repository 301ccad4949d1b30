/*
 * Ties a text field to one value of the player profile, chosen by the input mode. Start connects
 * the listeners and fills the field; the end of editing leads to SaveInput, which parses or trims
 * the text where the mode needs it and hands it to PlayerData. In participant ID mode each change
 * also cuts the text to the column width and updates the button that depends on it.
 */
#include "PlayerInputField.h"

#include "engine/core/Utf8.h"
#include "game/common/DebugUtils.h"
#include "game/common/StringUtils.h"
#include "game/profile/PlayerData.h"

#include <cctype>
#include <charconv>
#include <cstdint>

void PlayerInputField::Awake()
{
    DebugUtils::CheckAssign(_inputField, "_inputField");
    if (_inputField && _inputMode == eInputMode::ParticipantID)
    {
        // Code points first; the check on each change then counts the two units of characters beyond the
        // Basic Multilingual Plane.
        _inputField->CharacterLimit = PARTICIPANT_ID_MAX_LENGTH;
    }
}

void PlayerInputField::Start()
{
    if (!_inputField)
    {
        return;
    }
    // The listener keeps a handle and tests it on each call, because the field may still raise the
    // event after this component is gone.
    _inputField->OnEndEdit.AddListener(
        [self = Handle<PlayerInputField>(this)](const std::string&)
        {
            if (self)
            {
                self->SaveInput();
            }
        });
    if (_inputMode == eInputMode::ParticipantID)
    {
        _inputField->OnValueChanged.AddListener(
            [self = Handle<PlayerInputField>(this)](const std::string&)
            {
                if (self)
                {
                    // Cut first, so the button is judged by the text that stays: if only white
                    // space is left after the cut, the button goes off.
                    self->KeepWithinColumn();
                    self->UpdateRequiredBy();
                }
            });
    }
    // This fill raises no change event, so the button's state has to be set separately afterwards.
    UpdateInputDisplay();
    UpdateRequiredBy();
}

void PlayerInputField::UpdateRequiredBy()
{
    if (_requiredBy && _inputField)
    {
        _requiredBy->SetInteractable(!StringUtils::Trim(_inputField->Text()).empty());
    }
}

void PlayerInputField::UpdateInputDisplay()
{
    if (!_inputField)
    {
        return;
    }
    const Data::Player& profile = PlayerData::CurrentData;
    switch (_inputMode)
    {
    case eInputMode::Name:
        _inputField->SetTextWithoutNotify(profile.Name);
        break;
    case eInputMode::Age:
        _inputField->SetTextWithoutNotify(profile.Age ? std::to_string(*profile.Age) : std::string());
        break;
    case eInputMode::Country:
        _inputField->SetTextWithoutNotify(profile.Country);
        break;
    case eInputMode::ParticipantID:
        // The profile's placeholder for "no ID yet" is no ID to show: the field stays empty with its hint.
        _inputField->SetTextWithoutNotify(profile.ShownParticipantID());
        break;
    }
}

// Callers must have checked _inputField; it is used here without a test.
bool PlayerInputField::IsInputFieldEmpty() const
{
    return _inputField->Text().empty();
}

void PlayerInputField::SaveInput()
{
    if (!_inputField)
    {
        return;
    }
    // Only a text of no characters counts as empty here; white space alone goes on to the handling
    // of its mode.
    if (IsInputFieldEmpty())
    {
        UpdateInputDisplay();
        return;
    }
    const std::string text = _inputField->Text();
    switch (_inputMode)
    {
    case eInputMode::Name:
        PlayerData::SetName(text);
        break;
    case eInputMode::Age:
        // Text that is no age, such as "abc", hands over an empty optional, which means no age
        // given.
        PlayerData::SetAge(ParseAge(text));
        break;
    case eInputMode::Country:
        PlayerData::SetCountry(text);
        break;
    case eInputMode::ParticipantID:
    {
        // Trimmed before the cut, so that leading white space uses up none of the allowed units.
        const std::string id = StringUtils::Trim(text);
        if (id.empty())
        {
            UpdateInputDisplay();
            UpdateRequiredBy();
            return;
        }
        PlayerData::SetParticipantID(CutToUtf16Units(id, PARTICIPANT_ID_MAX_LENGTH));
        // Trimming or cutting may have changed the typed text, so the field is refilled from the
        // profile.
        _inputField->SetTextWithoutNotify(PlayerData::CurrentData.ShownParticipantID());
    }
        break;
    }
}

void PlayerInputField::KeepWithinColumn()
{
    const std::string& text = _inputField->Text();
    const std::string cut = CutToUtf16Units(text, PARTICIPANT_ID_MAX_LENGTH);
    // The cut is always a start of the text, so equal sizes mean nothing was removed and the field
    // can be left alone.
    if (cut.size() != text.size())
    {
        _inputField->SetTextWithoutNotify(cut);
    }
}

// Strips white space and one plus sign, then requires the rest to be a whole number: " +21 " gives
// 21 and "-5" gives -5, while "21.5", "+-5" and "3000000000" (beyond 32 bits) give none.
std::optional<int> PlayerInputField::ParseAge(const std::string& inText)
{
    // std::isspace is undefined for negative values, which the bytes of non-ASCII characters can
    // be where char is signed, hence the cast.
    const auto isSpace = [](char inChar) { return std::isspace(static_cast<unsigned char>(inChar)) != 0; };
    std::size_t begin = 0;
    std::size_t end = inText.size();
    while (begin < end && isSpace(inText[begin]))
    {
        ++begin;
    }
    while (end > begin && isSpace(inText[end - 1]))
    {
        --end;
    }
    // std::from_chars takes a minus but no plus, so the plus is skipped by hand; without the check
    // after it "+-5" would pass as -5.
    if (begin < end && inText[begin] == '+')
    {
        ++begin;
        if (begin < end && inText[begin] == '-')
        {
            return std::nullopt;
        }
    }
    std::int32_t value = 0;
    const char* first = inText.data() + begin;
    const char* last = inText.data() + end;
    const auto [stop, error] = std::from_chars(first, last, value);
    if (first == last || error != std::errc() || stop != last)
    {
        return std::nullopt;
    }
    return value;
}

// Counts in UTF-16 units but cuts at a UTF-8 byte offset, always between code points. With a limit
// of 3, "ab" and an emoji need 2 + 2 units, so "ab" is returned.
std::string PlayerInputField::CutToUtf16Units(const std::string& inText, int inMaxUnits)
{
    std::size_t offset = 0;
    int units = 0;
    while (offset < inText.size())
    {
        std::size_t next = offset;
        const char32_t codePoint = Utf8::Next(inText, next);
        // Code points above 0xFFFF take a surrogate pair in UTF-16.
        const int width = codePoint > 0xFFFF ? 2 : 1;
        if (units + width > inMaxUnits)
        {
            return inText.substr(0, offset);
        }
        units += width;
        offset = next;
    }
    return inText;
}
