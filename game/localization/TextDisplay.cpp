/*
 * Finds a text label and writes strings to it. Awake resolves the label through the virtual
 * ValidateTextComponent, so a derived class can change how that is done.
 */
#include "TextDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/common/DebugUtils.h"

void TextDisplay::SetDisplayedText(const std::string& inNewText)
{
    if (!_text)
    {
        Log::Warning("No text label to show text on: " + GetGameObject().Path());
        return;
    }
    _text->SetText(inNewText);
}

void TextDisplay::Awake()
{
    ValidateTextComponent();
}

void TextDisplay::ValidateTextComponent()
{
    // An assigned label takes precedence over the object's own.
    if (!_text)
    {
        _text = GetGameObject().GetComponent<TextLabel>();
    }
    DebugUtils::CheckAssign(_text, "Text");
}
