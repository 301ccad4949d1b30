#pragma once

class SimpleLocalizedTextDisplay;
class TextLabel;

// Localized labels for templates.
class TemplateText
{
public:
    // Makes the label show the localized text of that id and follow language changes; an unknown id is
    // reported by the display when it is created.
    static SimpleLocalizedTextDisplay* AddDisplay(TextLabel& ioLabel, const char* inTextId);
};
