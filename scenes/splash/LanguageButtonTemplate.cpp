/*
 * Builds a tile for one language: a disc with an icon at the top and the language's name below it.
 * Icon and name start without text; the LanguageDisplay added at the end is handed both labels and
 * the disc. The tile is a button with a fade animation, but no click listener is added here, so
 * whoever uses the returned object has to connect it.
 */
#include "LanguageButtonTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/anim/StandardAnimations.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIStyle.h"
#include "game/common/ObjectAnimator.h"
#include "game/localization/LanguageDisplay.h"

namespace
{
constexpr float DISC_SIZE = 110.0f;

void PlaceAt(GameObject& ioObject, float inX, float inY, float inWidth, float inHeight)
{
    ioObject.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {inX, inY}, {inWidth, inHeight});
}
} // namespace

GameObject* LanguageButtonTemplate::Build(Scene& inScene, GameObject* inParent)
{
    // Opens a build that EndBuild closes just before the return. An early return added in between
    // would have to close it too.
    inScene.BeginBuild();
    // Without a parent the button gets a canvas of its own, so it still lies on a screen.
    GameObject& parent = inParent != nullptr ? *inParent : *UIBuilder::CreateCanvas(inScene, "Languages");
    Image* tile = UIBuilder::CreateImage(parent, "Language", UIStyle::SELECTED_ITEM, UIStyle::CORNER_RADIUS);
    GameObject& object = tile->GetGameObject();
    // The tile gets a size but no position; placing it is left to the parent or the caller.
    object.GetComponent<RectTransform>()->SizeDelta = {WIDTH, HEIGHT};
    tile->OutlineColor = UIStyle::PRIMARY;
    object.AddComponent<Button>();
    auto* animator = object.AddComponent<Animator>();
    animator->SetController(StandardAnimations::Fade(false));
    animator->SetUpdateMode(eAnimatorUpdateMode::RealTime);
    object.AddComponent<ObjectAnimator>();

    Image* disc = UIBuilder::CreateImage(object, "Disc", UIStyle::PRIMARY, DISC_SIZE / 2.0f);
    // Centred across the tile, and 24 units from its top, so the disc ends at 134 and the name
    // begins 12 units below it.
    PlaceAt(disc->GetGameObject(), (WIDTH - DISC_SIZE) / 2.0f, 24.0f, DISC_SIZE, DISC_SIZE);
    TextLabel* icon = UIBuilder::CreateLabel(disc->GetGameObject(), "Icon", "", 60.0f, eTextAlign::Center,
                                             UIStyle::TEXT_ON_PRIMARY);
    icon->Style.Bold = true;
    icon->Style.VerticalAlign = eTextVerticalAlign::Middle;
    icon->GetGameObject().GetComponent<RectTransform>()->Stretch();

    TextLabel* name =
        UIBuilder::CreateLabel(object, "Name", "", UIStyle::FONT_SMALL, eTextAlign::Center, UIStyle::TEXT);
    // "Bahasa Melayu" takes two lines rather than shrink.
    name->Style.Wrap = true;
    name->Style.Bold = true;
    name->Style.LineSpacing = 0.95f;
    name->Style.VerticalAlign = eTextVerticalAlign::Top;
    name->ShrinkToFit = true;
    name->MinimumSize = UIStyle::FONT_SMALL * UIStyle::SMALLEST_TEXT_SHARE;
    // Side margins of 8 units. Starting at 146 with a height of HEIGHT - 150, the box ends 4 units
    // above the tile's lower edge and follows it when HEIGHT changes.
    PlaceAt(name->GetGameObject(), 8.0f, 146.0f, WIDTH - 16.0f, HEIGHT - 150.0f);

    // Added last, since it needs the labels and the disc to exist.
    object.AddComponent<LanguageDisplay>()->SetParts(name, icon, disc);
    inScene.EndBuild();
    return &object;
}
