#pragma once

#include <string>

class Button;
class GameObject;
class TextLabel;

// The gallery's grid in 1080 x 1920 reference units, and the white cards (sections) its pages are made of.
class GalleryLayout
{
public:
    static constexpr float SCREEN_WIDTH = 1080.0f;
    static constexpr float MARGIN = 40.0f;
    static constexpr float CARD_WIDTH = SCREEN_WIDTH - 2.0f * MARGIN;
    // From a card's edge to its content.
    static constexpr float INSET = 32.0f;
    static constexpr float ROW_GAP = 16.0f;
    // Where the pages start, below the header.
    static constexpr float PAGE_TOP = 224.0f;
    // The top of a section's content, below its title.
    static constexpr float CONTENT_TOP = 84.0f;

    // Puts an element's top-left corner at (inX, inY) of its parent, at a fixed size.
    static void PlaceAt(GameObject& ioObject, float inX, float inY, float inWidth, float inHeight);
    // Puts a widget's top-left corner at (inX, inY) of its parent, at the size it was built with.
    static void PlaceWidget(GameObject& ioObject, float inX, float inY);
    // A white card with a soft shadow and, unless inTitle is empty, its title in the top-left corner.
    static GameObject& Section(GameObject& ioParent, const std::string& inName, const std::string& inTitle,
                               float inX, float inY, float inWidth, float inHeight);
    // A grey note of one or more lines.
    static TextLabel& Note(GameObject& ioParent, const std::string& inName, const std::string& inText,
                           float inX, float inY, float inWidth, float inHeight);
    // A button whose label shrinks to fit rather than wrap.
    static Button& ActionButton(GameObject& ioParent, const std::string& inName, const std::string& inText,
                                float inX, float inY, float inWidth, float inHeight);
};
