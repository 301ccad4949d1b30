/*
 * Helpers that create the gallery's cards, notes and buttons and place them by their top-left
 * corner in the parent. The creating methods have UIBuilder make the element with its style and
 * then pass it to PlaceAt, so position and size are set in one place. They return the new element,
 * to which callers add children or listeners.
 */
#include "GalleryLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIStyle.h"

void GalleryLayout::PlaceAt(GameObject& ioObject, float inX, float inY, float inWidth, float inHeight)
{
    ioObject.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {inX, inY}, {inWidth, inHeight});
}

// Reads the size back from the transform and passes it on unchanged, so the widget must have its
// size before this call.
void GalleryLayout::PlaceWidget(GameObject& ioObject, float inX, float inY)
{
    auto* transform = ioObject.GetComponent<RectTransform>();
    transform->Place({0.0f, 0.0f}, {inX, inY}, transform->SizeDelta);
}

GameObject& GalleryLayout::Section(GameObject& ioParent, const std::string& inName,
                                   const std::string& inTitle, float inX, float inY, float inWidth,
                                   float inHeight)
{
    Image* card = UIBuilder::CreateImage(ioParent, inName, UIStyle::SURFACE, UIStyle::CORNER_RADIUS);
    card->ShadowOffset = UIStyle::SHADOW_OFFSET;
    GameObject& object = card->GetGameObject();
    // The position counts from the parent's corner, so what is placed in the returned card counts
    // from the card's corner, not the page's.
    PlaceAt(object, inX, inY, inWidth, inHeight);
    if (!inTitle.empty())
    {
        TextLabel* title = UIBuilder::CreateLabel(object, "Title", inTitle, UIStyle::FONT_SMALL,
                                                  eTextAlign::Left, UIStyle::PRIMARY);
        title->Style.Bold = true;
        // In a card 1000 wide the title gets 1000 - 64 = 936. It ends at 20 + 50 = 70, above
        // CONTENT_TOP at 84.
        PlaceAt(title->GetGameObject(), INSET, 20.0f, inWidth - 2.0f * INSET, 50.0f);
    }
    return object;
}

TextLabel& GalleryLayout::Note(GameObject& ioParent, const std::string& inName, const std::string& inText,
                               float inX, float inY, float inWidth, float inHeight)
{
    TextLabel* note = UIBuilder::CreateLabel(ioParent, inName, inText, UIStyle::FONT_SMALL, eTextAlign::Left,
                                             UIStyle::TEXT_MUTED);
    PlaceAt(note->GetGameObject(), inX, inY, inWidth, inHeight);
    return *note;
}

Button& GalleryLayout::ActionButton(GameObject& ioParent, const std::string& inName,
                                    const std::string& inText, float inX, float inY, float inWidth,
                                    float inHeight)
{
    Button* button = UIBuilder::CreateButton(ioParent, inName, inText);
    PlaceAt(button->GetGameObject(), inX, inY, inWidth, inHeight);
    // The text is on the button's child named "Label", not on the button itself.
    if (auto* label = button->GetGameObject().FindChild("Label")->GetComponent<TextLabel>())
    {
        label->Style.Wrap = false;
        label->ShrinkToFit = true;
        // The size the label starts from; ShrinkToFit takes it down when the text is too wide for
        // the single line.
        label->Style.Size = UIStyle::FONT_SMALL + 4.0f;
    }
    return *button;
}
