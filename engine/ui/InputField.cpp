/*
 * Edits one line of UTF-8 text at its end. Typed or assigned text passes through Filtered and then
 * ChangeText, which stores it, updates the labels and raises the event. Text still being composed
 * is kept apart in _composition: it shows in the label but does not belong to Text(). OnFocus
 * starts an edit and OnFocusLost ends it; the other ways out go through
 * UIEventSystem::SetFocus(nullptr), because _editing is cleared only in OnFocusLost. DrawUI
 * scrolls the label and draws the caret.
 */
#include "InputField.h"

#include "RectTransform.h"
#include "TextLabel.h"
#include "UIEventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/core/Utf8.h"

#include <glm/matrix.hpp>

#include <cmath>

namespace
{
// Utf8::Next moves the offset past one code point, so the loop counts characters, not bytes.
size_t CodePointCount(const std::string& inText)
{
    size_t count = 0;
    for (size_t offset = 0; offset < inText.size(); ++count)
    {
        Utf8::Next(inText, offset);
    }
    return count;
}

// Backspace removes one code point.
void RemoveLastCodePoint(std::string& ioText)
{
    size_t end = ioText.size();
    // Steps back over continuation bytes (10xxxxxx) to the lead byte, which the resize then drops
    // too. For an é stored as C3 A9 it skips A9 and cuts at C3, removing both bytes.
    while (end > 0 && (static_cast<unsigned char>(ioText[end - 1]) & 0xC0) == 0x80)
    {
        --end;
    }
    ioText.resize(end > 0 ? end - 1 : 0);
}

bool IsDigit(char32_t inCharacter)
{
    return inCharacter >= U'0' && inCharacter <= U'9';
}
} // namespace

void InputField::Start()
{
    RefreshLabels();
}

void InputField::Update()
{
    Selectable::Update();
    // A keyboard closed by the system leaves nothing to type with; a later tap must open it again. A field
    // that stops being interactable (its own switch or a canvas group) gives up the keyboard too.
    if (_editing && (!Input::TextInputActive() || !IsInteractable()))
    {
        UIEventSystem::SetFocus(nullptr);
    }
}

void InputField::OnDisable()
{
    Selectable::OnDisable();
    if (_editing)
    {
        UIEventSystem::SetFocus(nullptr);
    }
}

// Appends the accepted characters one by one and skips the others, which do not count towards the
// limit. For whole numbers with a limit of 4, typing "3a45" after "12" gives "1234": the a is
// skipped and the 5 no longer fits.
std::string InputField::Filtered(const std::string& inCurrent, const std::string& inText) const
{
    std::string result = inCurrent;
    size_t count = CodePointCount(result);
    for (size_t offset = 0; offset < inText.size();)
    {
        const size_t start = offset;
        const char32_t character = Utf8::Next(inText, offset);
        if (CharacterLimit > 0 && count >= static_cast<size_t>(CharacterLimit))
        {
            break;
        }
        // One line only: no line breaks, tabs or other control characters.
        if (character < U' ' || character == 0x7F || character == Utf8::REPLACEMENT)
        {
            continue;
        }
        const bool leadingMinus = character == U'-' && result.empty();
        switch (ContentType)
        {
        case eContentType::Standard:
            result.append(inText, start, offset - start);
            break;
        case eContentType::IntegerNumber:
            if (IsDigit(character) || leadingMinus)
            {
                result.push_back(static_cast<char>(character));
            }
            break;
        case eContentType::DecimalNumber:
            if (IsDigit(character) || leadingMinus)
            {
                result.push_back(static_cast<char>(character));
            }
            else if ((character == U'.' || character == U',') && result.find('.') == std::string::npos)
            {
                result.push_back('.');
            }
            break;
        }
        count = CodePointCount(result);
    }
    return result;
}

void InputField::SetText(const std::string& inText)
{
    ChangeText(Filtered("", inText), true);
}

void InputField::SetTextWithoutNotify(const std::string& inText)
{
    ChangeText(Filtered("", inText), false);
}

void InputField::ChangeText(std::string inText, bool inNotify)
{
    // Restarts the blink even when the text stays the same, so the caret is visible right after
    // each attempt to type.
    _focusTime = Time::UnscaledTimeSinceStart();
    if (inText == _text)
    {
        return;
    }
    _text = std::move(inText);
    // The labels are updated before the event, so listeners see the field as it will show.
    RefreshLabels();
    if (inNotify)
    {
        OnValueChanged.Invoke(_text);
    }
}

void InputField::RefreshLabels()
{
    if (TextLabel* label = TextComponent.Get())
    {
        label->SetText(_text + _composition);
    }
    if (TextLabel* placeholder = Placeholder.Get())
    {
        // The placeholder makes way as soon as composing starts, before any text is committed.
        placeholder->GetGameObject().SetActive(_text.empty() && _composition.empty());
    }
}

bool InputField::IsFocused() const
{
    return _editing;
}

bool InputField::CaretVisible() const
{
    if (!_editing)
    {
        return false;
    }
    // Counted from the last focus or edit: with a period of 1 second, the caret shows at 0.3,
    // hides at 0.7 and shows again at 1.2.
    const double phase = std::fmod(Time::UnscaledTimeSinceStart() - _focusTime, CARET_BLINK_PERIOD);
    return phase < CARET_BLINK_PERIOD * 0.5;
}

void InputField::OnFocus()
{
    _editing = true;
    _focusTime = Time::UnscaledTimeSinceStart();
    if (const RectTransform* rect = GetGameObject().GetComponent<RectTransform>())
    {
        const Rect bounds = rect->CanvasBounds();
        // The area is set before text input starts, so the platform knows where the field is when
        // the keyboard opens.
        Input::SetTextInputArea(bounds.Position(), {bounds.Right(), bounds.Bottom()});
    }
    Input::StartTextInput();
}

void InputField::OnFocusLost()
{
    // A repeated call must not raise OnEndEdit a second time.
    if (!_editing)
    {
        return;
    }
    _editing = false;
    // Text not yet committed is discarded; OnEndEdit gets only the committed text.
    _composition.clear();
    Input::StopTextInput();
    RefreshLabels();
    if (TextLabel* label = TextComponent.Get())
    {
        label->ScrollX = 0.0f;
    }
    OnEndEdit.Invoke(_text);
}

void InputField::OnText(const std::string& inText)
{
    if (!_editing || !IsInteractable())
    {
        return;
    }
    _composition.clear();
    ChangeText(Filtered(_text, inText), true);
    // ChangeText returns early when the filter lets nothing through, and the label would then
    // still show the composition just cleared.
    RefreshLabels();
}

void InputField::OnComposition(const std::string& inText)
{
    if (_editing)
    {
        _composition = inText;
        RefreshLabels();
    }
}

void InputField::OnKey(SDL_Keycode inKey)
{
    if (!_editing)
    {
        return;
    }
    // Back closes the keyboard on a phone, and with it the edit.
    if (inKey == SDLK_RETURN || inKey == SDLK_KP_ENTER || inKey == SDLK_AC_BACK || inKey == SDLK_ESCAPE)
    {
        UIEventSystem::SetFocus(nullptr);
    }
    else if (inKey == SDLK_BACKSPACE && _composition.empty() && !_text.empty() && IsInteractable())
    {
        std::string shorter = _text;
        RemoveLastCodePoint(shorter);
        ChangeText(std::move(shorter), true);
    }
}

void InputField::DrawUI(Renderer& inRenderer, const Rect&, float inAlpha)
{
    TextLabel* label = TextComponent.Get();
    const RectTransform* labelTransform =
        label != nullptr ? label->GetGameObject().GetComponent<RectTransform>() : nullptr;
    const RectTransform* ownTransform = GetGameObject().GetComponent<RectTransform>();
    if (labelTransform == nullptr || ownTransform == nullptr)
    {
        return;
    }
    if (!_editing)
    {
        label->ScrollX = 0.0f;
        return;
    }
    TextStyle style = label->Style;
    const glm::vec2 box = labelTransform->Size();
    // Measures at the size the label is fitted to, otherwise the caret would drift from the end of
    // shrunken text.
    style.Size = label->FittedSize(inRenderer, box);
    const float width = label->Text().empty() ? 0.0f : inRenderer.MeasureText(label->Text(), style).x;
    const float alignShare =
        style.Align == eTextAlign::Left ? 0.0f : (style.Align == eTextAlign::Center ? 0.5f : 1.0f);
    // The free space is shared out by alignment: text 100 wide centred in a box of 400 ends at 300
    // * 0.5 + 100 = 250.
    const float caretEnd = (box.x - width) * alignShare + width;
    // Long text slides left so that its end, where the caret is, stays in view.
    label->ScrollX = std::max(0.0f, caretEnd + CaretWidth - box.x);
    if (!CaretVisible())
    {
        return;
    }
    const float height = std::min(box.y, style.Size * 1.3f);
    const float verticalShare = style.VerticalAlign == eTextVerticalAlign::Top
                                    ? 0.0f
                                    : (style.VerticalAlign == eTextVerticalAlign::Middle ? 0.5f : 1.0f);
    const Rect caret{caretEnd - label->ScrollX, (box.y - height) * verticalShare, CaretWidth, height};
    // The caret is drawn in the label's space, which may sit anywhere inside the field.
    inRenderer.PushTransform(glm::inverse(ownTransform->LocalToCanvas()) * labelTransform->LocalToCanvas());
    inRenderer.FillRoundedRect(caret, CaretWidth * 0.5f,
                               Paint::Solid(CaretColor.WithAlpha(CaretColor.A * inAlpha)));
    inRenderer.PopTransform();
}
