/*
 * Builds ready-made UI objects out of elements and components. CreateElement is the base of the
 * rest apart from the canvas: it gives each object its RectTransform, which later lines fetch and
 * use without a null check. CreateImage and CreateLabel add one graphic to an element, and the
 * larger controls combine these: a background image whose object also carries the control, with
 * child objects for the text or the scrolled content.
 */
#include "UIBuilder.h"

#include "Button.h"
#include "Canvas.h"
#include "Dropdown.h"
#include "Image.h"
#include "RectMask.h"
#include "RectTransform.h"
#include "ScrollView.h"
#include "TextLabel.h"
#include "VerticalLayoutGroup.h"

#include "engine/core/Scene.h"

GameObject* UIBuilder::CreateCanvas(Scene& inScene, const std::string& inName)
{
    GameObject* canvas = inScene.CreateObject(inName);
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    return canvas;
}

// The new element is 100 by 100 in the middle of its parent, the RectTransform defaults, until the
// caller places it.
GameObject* UIBuilder::CreateElement(GameObject& inParent, const std::string& inName)
{
    GameObject* element = inParent.GetScene().CreateObject(inName, &inParent);
    element->AddComponent<RectTransform>();
    return element;
}

Image* UIBuilder::CreateImage(GameObject& inParent, const std::string& inName, const Color& inColor,
                              float inCornerRadius)
{
    Image* image = CreateElement(inParent, inName)->AddComponent<Image>();
    image->SetColor(inColor);
    image->CornerRadius = inCornerRadius;
    return image;
}

TextLabel* UIBuilder::CreateLabel(GameObject& inParent, const std::string& inName, const std::string& inText,
                                  float inSize, eTextAlign inAlign, const Color& inColor)
{
    TextLabel* label = CreateElement(inParent, inName)->AddComponent<TextLabel>();
    label->SetText(inText);
    label->SetColor(inColor);
    label->Style.Size = inSize;
    label->Style.Align = inAlign;
    label->Style.VerticalAlign = eTextVerticalAlign::Middle;
    return label;
}

Button* UIBuilder::CreateButton(GameObject& inParent, const std::string& inName, const std::string& inText,
                                const Color& inBackground, const Color& inTextColor)
{
    Image* background = CreateImage(inParent, inName, inBackground, UIStyle::CORNER_RADIUS);
    background->ShadowOffset = UIStyle::SHADOW_OFFSET;
    GameObject& object = background->GetGameObject();
    object.GetComponent<RectTransform>()->SizeDelta = {600.0f, UIStyle::BUTTON_HEIGHT};
    Button* button = object.AddComponent<Button>();
    // Labels do not take pointer hits by default, so a press on the text reaches the background's
    // object, which carries the Button.
    TextLabel* label =
        CreateLabel(object, "Label", inText, UIStyle::FONT_BUTTON, eTextAlign::Center, inTextColor);
    label->Style.Bold = true;
    // On one line a long caption overflows sideways instead of wrapping, and ShrinkToFit then
    // reduces it until it fits between the paddings or reaches MinimumSize.
    label->Style.Wrap = false;
    label->ShrinkToFit = true;
    label->GetGameObject().GetComponent<RectTransform>()->Stretch(UIStyle::TEXT_PADDING, 0.0f,
                                                                  UIStyle::TEXT_PADDING, 0.0f);
    return button;
}

InputField* UIBuilder::CreateInputField(GameObject& inParent, const std::string& inName,
                                        const std::string& inPlaceholder, eContentType inContentType)
{
    Image* background = CreateImage(inParent, inName, UIStyle::FIELD, UIStyle::FIELD_CORNER_RADIUS);
    background->OutlineWidth = UIStyle::OUTLINE_WIDTH;
    background->OutlineColor = UIStyle::FIELD_OUTLINE;
    GameObject& object = background->GetGameObject();
    object.GetComponent<RectTransform>()->SizeDelta = {700.0f, UIStyle::FIELD_HEIGHT};
    InputField* field = object.AddComponent<InputField>();
    field->ContentType = inContentType;
    // Pressed and disabled looks are enough for a field; it is never tinted darker than the page.
    field->PressedTint = UIStyle::NORMAL_TINT;

    // The mask sits on its own inset element because it clips children to its rectangle: text
    // running past the padding is cut off there.
    GameObject* area = CreateElement(object, "Text Area");
    area->GetComponent<RectTransform>()->Stretch(UIStyle::TEXT_PADDING, 0.0f, UIStyle::TEXT_PADDING, 0.0f);
    area->AddComponent<RectMask>();
    TextLabel* placeholder = CreateLabel(*area, "Placeholder", inPlaceholder, UIStyle::FONT_BODY,
                                         eTextAlign::Left, UIStyle::TEXT_MUTED);
    placeholder->Style.Wrap = false;
    placeholder->GetGameObject().GetComponent<RectTransform>()->Stretch();
    TextLabel* text = CreateLabel(*area, "Text", "", UIStyle::FONT_BODY, eTextAlign::Left);
    // Kept on one line and not shrunk, so long input runs out of the area and can be shifted
    // through ScrollX. It fills the same rectangle as the placeholder, so both start at the same
    // spot.
    text->Style.Wrap = false;
    text->GetGameObject().GetComponent<RectTransform>()->Stretch();
    field->TextComponent = text;
    field->Placeholder = placeholder;
    return field;
}

Dropdown* UIBuilder::CreateDropdown(GameObject& inParent, const std::string& inName,
                                    const std::vector<std::string>& inOptions)
{
    Image* background = CreateImage(inParent, inName, UIStyle::FIELD, UIStyle::FIELD_CORNER_RADIUS);
    background->OutlineWidth = UIStyle::OUTLINE_WIDTH;
    background->OutlineColor = UIStyle::FIELD_OUTLINE;
    GameObject& object = background->GetGameObject();
    object.GetComponent<RectTransform>()->SizeDelta = {700.0f, UIStyle::FIELD_HEIGHT};
    Dropdown* dropdown = object.AddComponent<Dropdown>();
    TextLabel* caption = CreateLabel(object, "Label", "", UIStyle::FONT_BODY, eTextAlign::Left);
    caption->Style.Wrap = false;
    // With a width of 700 the caption gets 590 less the left padding, and longer text shrinks into
    // it.
    caption->ShrinkToFit = true;
    // Room on the right for the arrow.
    caption->GetGameObject().GetComponent<RectTransform>()->Stretch(UIStyle::TEXT_PADDING, 0.0f, 110.0f,
                                                                    0.0f);
    dropdown->CaptionText = caption;
    dropdown->AddOptions(inOptions);
    return dropdown;
}

ScrollView* UIBuilder::CreateScrollView(GameObject& inParent, const std::string& inName,
                                        const Color& inBackground)
{
    Image* background = CreateImage(inParent, inName, inBackground, UIStyle::CORNER_RADIUS);
    GameObject& object = background->GetGameObject();
    object.GetComponent<RectTransform>()->SizeDelta = {800.0f, 900.0f};
    ScrollView* scroll = object.AddComponent<ScrollView>();

    GameObject* viewport = CreateElement(object, "Viewport");
    RectTransform* viewportTransform = viewport->GetComponent<RectTransform>();
    // Leaves a strip of 16 above and below, so at the starting height of 900 the list shows
    // through 868.
    viewportTransform->Stretch(0.0f, 16.0f, 0.0f, 16.0f);
    viewport->AddComponent<RectMask>();

    // Has to be a child of the viewport: the mask clips it there, and ScrollView works out its
    // position against the viewport's size.
    GameObject* content = CreateElement(*viewport, "Content");
    RectTransform* contentTransform = content->GetComponent<RectTransform>();
    // Anchor and pivot lie on the viewport's top edge, so the list grows downward from there when
    // FitContent changes its height, which starts at 0.
    contentTransform->StretchWidth(0.0f, 0.0f, 0.0f);
    auto* column = content->AddComponent<VerticalLayoutGroup>();
    column->ControlChildWidth = true;
    column->FitContent = true;
    // The order is left, right, top, bottom: children are 800 - 48 = 752 wide, and three of height
    // 100 make the content 16 + 300 + 24 = 340 long.
    column->Padding = {24.0f, 24.0f, 8.0f, 8.0f};
    column->Spacing = 12.0f;

    // ScrollView::Update does nothing until both handles are set.
    scroll->Viewport = viewportTransform;
    scroll->Content = contentTransform;
    return scroll;
}
