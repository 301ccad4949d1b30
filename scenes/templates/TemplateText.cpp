/*
 * Connects labels to localized text assets. CreateButton makes its button with an empty text and
 * leaves the filling to AddDisplay, which puts the display component on the label's own object.
 */
#include "TemplateText.h"

#include "engine/core/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIStyle.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/localization/SimpleLocalizedTextDisplay.h"

SimpleLocalizedTextDisplay* TemplateText::AddDisplay(TextLabel& ioLabel, const char* inTextId)
{
    auto* display = ioLabel.GetGameObject().AddComponent<SimpleLocalizedTextDisplay>();
    display->SetText(&ioLabel);
    display->SetLocalizedText(AssetStore::Find<SimpleLocalizedText>(inTextId));
    return display;
}

Button* TemplateText::CreateButton(GameObject& ioParent, const char* inName, const char* inTextId,
                                   const Color& inBackground, const Color& inText)
{
    Button* button = UIBuilder::CreateButton(ioParent, inName, "", inBackground, inText);
    TextLabel* label = button->GetGameObject().FindChild("Label")->GetComponent<TextLabel>();
    label->ShrinkToFit = true;
    // Without wrapping, a long translation has to shrink instead of breaking into a second line.
    label->Style.Wrap = false;
    // Taken from the size the builder gave the label, so it follows a change of the button font.
    label->MinimumSize = label->Style.Size * UIStyle::SMALLEST_TEXT_SHARE;
    AddDisplay(*label, inTextId);
    return button;
}
