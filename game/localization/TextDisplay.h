#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/TextLabel.h"

#include <string>

// The base of every component that owns a text label. Without an assigned label it takes the one on its own
// object at creation.
class TextDisplay : public Component
{
public:
    TextLabel* Text() const { return _text.Get(); }
    // The label, set up before the object is created (template code), as the editor would.
    void SetText(TextLabel* inText) { _text = inText; }

    // Writes the text to the label; without a label the object is logged and nothing is shown.
    virtual void SetDisplayedText(const std::string& inNewText);

protected:
    void Awake() override;
    virtual void ValidateTextComponent();

private:
    Handle<TextLabel> _text;
};
