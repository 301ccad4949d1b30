#pragma once

#include "Selectable.h"
#include "UIDrawable.h"

#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <string>

class TextLabel;

enum class eContentType
{
    Standard,
    // Digits with an optional leading minus.
    IntegerNumber,
    // Digits with an optional leading minus and one decimal point (a comma is taken as the point).
    DecimalNumber
};

// A one-line text field. A press focuses it and opens the on-screen keyboard (SDL text input, with the IME);
// typed text arrives in pieces, is filtered by the content type and cut at the character limit. Enter, the
// back key, a press elsewhere or the system closing the keyboard ends the edit: the keyboard closes and
// OnEndEdit gets the text. A caret blinks on real time at the end of the text, and the placeholder shows
// while the field is empty.
class InputField : public Selectable, public UIDrawable
{
public:
    // The caret shows for half of this period of real time and hides for the other half.
    static constexpr float CARET_BLINK_PERIOD = 1.0f;

    Handle<TextLabel> TextComponent;
    Handle<TextLabel> Placeholder;
    eContentType ContentType = eContentType::Standard;
    // In characters (code points); 0 for no limit.
    int CharacterLimit = 0;
    Color CaretColor = UIStyle::PRIMARY;
    float CaretWidth = 5.0f;

    SceneEvent<std::string> OnValueChanged;
    SceneEvent<std::string> OnEndEdit;

    const std::string& Text() const { return _text; }
    // Filtered like typed text; raises OnValueChanged when the text changes.
    void SetText(const std::string& inText);
    void SetTextWithoutNotify(const std::string& inText);
    bool IsFocused() const;
    // The caret is visible now (focused, and in the shown half of its blink).
    bool CaretVisible() const;

    bool TakesFocus() const override { return true; }
    void OnFocus() override;
    void OnFocusLost() override;
    void OnText(const std::string& inText) override;
    void OnComposition(const std::string& inText) override;
    void OnKey(SDL_Keycode inKey) override;

    void DrawUI(Renderer& inRenderer, const Rect& inLocalRect, float inAlpha) override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    // The text that typing inText at the end of inCurrent gives.
    std::string Filtered(const std::string& inCurrent, const std::string& inText) const;
    void ChangeText(std::string inText, bool inNotify);
    void RefreshLabels();

    std::string _text;
    std::string _composition;
    bool _editing = false;
    double _focusTime = 0.0;
};
