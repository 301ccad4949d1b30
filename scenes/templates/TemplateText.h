#pragma once

class Button;
class GameObject;
class SimpleLocalizedTextDisplay;
struct Color;
class TextLabel;

// Localized labels for templates.
class TemplateText
{
public:
    // Makes the label show the localized text of that id and follow language changes; an unknown id is
    // reported by the display when it is created.
    static SimpleLocalizedTextDisplay* AddDisplay(TextLabel& ioLabel, const char* inTextId);

    // A button whose one-line label shows the localized text of that id; it shrinks only a little to fit
    // (a button is made wide enough for its label in every language).
    static Button* CreateButton(GameObject& ioParent, const char* inName, const char* inTextId,
                                const Color& inBackground, const Color& inText);
};
