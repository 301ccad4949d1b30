/*
 * Builds the grid size label, an empty row and the selector that works on both. No level button is
 * made here: the selector gets a template, a function that builds one button in a given parent,
 * along with the levels, colour pairs and popup texts from the asset store. Build finds Home's
 * mode button for BuildSelector and leaves the selector in the context. Both BuildSelector and the
 * template work between the scene's BeginBuild and EndBuild, so the components have their parts
 * before the build is closed.
 */
#include "LevelStrip.h"

#include "MenuContext.h"

#include "engine/anim/Animator.h"
#include "engine/anim/StandardAnimations.h"
#include "engine/core/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIGradient.h"
#include "engine/ui/UIStyle.h"
#include "game/common/ObjectAnimator.h"
#include "game/common/UIGradientColorContainer.h"
#include "game/common/UIGradientColorDisplay.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/matching/MatchingGridSize.h"
#include "game/matching/MatchingLevelContainer.h"
#include "game/matching/MatchingLevelDisplay.h"
#include "game/matching/MatchingLevelSelector.h"
#include "game/screens/GameModeSelectorButton.h"
#include "game/screens/NotificationMessage.h"

namespace
{
// Room for seven buttons in a row: 7 * 128 + 6 * 16 = 992. An eighth would need 1136, so more
// levels call for smaller buttons or spacing.
constexpr float WIDTH = 1000.0f;
constexpr float LABEL_HEIGHT = 150.0f;
constexpr float BUTTON_SIZE = 128.0f;
constexpr float BUTTON_SPACING = 16.0f;
constexpr float LOCK_SIZE = 56.0f;
constexpr float SELECTION_MARK_HEIGHT = 12.0f;
constexpr const char* GRADIENTS = "LevelButtons";

// Returns the function that makes one level button with its lock, its selection mark and its
// display. It captures nothing, so it can be kept and called after this function has returned.
// What differs from level to level is left to MatchingLevelDisplay, which gets the label, the
// mark, the lock and the gradient.
Template LevelButtonTemplate()
{
    return [](Scene& ioScene, GameObject* inParent) -> GameObject*
    {
        // Paired with the EndBuild at the end; a return added in between would have to close the
        // build first.
        ioScene.BeginBuild();
        Button* button =
            UIBuilder::CreateButton(*inParent, "Level", "", UIStyle::SURFACE, UIStyle::TEXT_ON_PRIMARY);
        GameObject& object = button->GetGameObject();
        object.GetComponent<RectTransform>()->SizeDelta = {BUTTON_SIZE, BUTTON_SIZE};
        object.GetComponent<Image>()->CornerRadius = 28.0f;
        object.GetComponent<Image>()->ShadowOffset = UIStyle::SHADOW_OFFSET;
        object.AddComponent<UIGradient>()->AngleDegrees = 45.0f;
        auto* gradient = object.AddComponent<UIGradientColorDisplay>();
        // Until the strip picks a pair for the button.
        if (const auto* pairs = AssetStore::Find<UIGradientColorContainer>(GRADIENTS);
            pairs != nullptr && !pairs->UIGradientColors().empty())
        {
            // Skipped when the container is missing or has no pairs, since front() on an empty
            // list is undefined.
            gradient->SetGradientColor(pairs->UIGradientColors().front());
        }
        TextLabel* label = object.FindChild("Label")->GetComponent<TextLabel>();
        label->Style.Bold = true;
        label->Style.Size = UIStyle::FONT_SMALL;
        label->ShrinkToFit = true;
        label->MinimumSize = UIStyle::FONT_SMALL * UIStyle::SMALLEST_TEXT_SHARE;
        // The insets of 6 at the sides leave the text 128 - 12 = 116 of the button's width before
        // it has to shrink.
        label->GetGameObject().GetComponent<RectTransform>()->Stretch(6.0f, 0.0f, 6.0f, 0.0f);
        // The size names the level; the button takes its name too, so that scripts can find it.
        // A badge on the button's corner, clear of its size.
        Image* lock = UIBuilder::CreateImage(object, "Lock", UIStyle::SURFACE, LOCK_SIZE * 0.5f);
        lock->ShadowOffset = UIStyle::SHADOW_OFFSET * 0.5f;
        // The badge covers a corner of the button, so it lets taps through: a locked level has to
        // be tappable to be bought.
        lock->RaycastTarget = false;
        // The offset pushes the badge 14 out to the right and 14 up from the top right corner.
        lock->GetGameObject().GetComponent<RectTransform>()->Place({1.0f, 0.0f}, {14.0f, -14.0f},
                                                                   {LOCK_SIZE, LOCK_SIZE});
        UIBuilder::CreateLabel(lock->GetGameObject(), "Icon", "🔒", LOCK_SIZE * 0.6f)
            ->GetGameObject()
            .GetComponent<RectTransform>()
            ->Stretch();
        // A bar under the button marks the level chosen.
        Image* mark = UIBuilder::CreateImage(object, "Selected", UIStyle::PRIMARY, SELECTION_MARK_HEIGHT * 0.5f);
        mark->RaycastTarget = false;
        // Half of the mark's own height is added to the 14, so the gap under the button stays 14
        // when SELECTION_MARK_HEIGHT changes: 14 + 6 = 20.
        mark->GetGameObject().GetComponent<RectTransform>()->Place(
            {0.5f, 1.0f}, {0.0f, 14.0f + SELECTION_MARK_HEIGHT * 0.5f}, {BUTTON_SIZE * 0.6f, SELECTION_MARK_HEIGHT});
        // Both the mark and the lock are handed to the display, but only the mark starts hidden.
        mark->GetGameObject().SetActive(false);
        auto* display = object.AddComponent<MatchingLevelDisplay>();
        display->SetText(label);
        display->SetSelectionMark(&mark->GetGameObject());
        display->SetLockImage(&lock->GetGameObject());
        display->SetGradientDisplay(gradient);
        ioScene.EndBuild();
        return &object;
    };
}
} // namespace

// Puts the label and the row into ioArea and adds the selector to ioArea itself, so the selector
// lives as long as the area. inMatchingMode is passed on as it comes, and Build passes null when
// it finds no such button.
MatchingLevelSelector* LevelStrip::BuildSelector(GameObject& ioArea, GameModeSelectorButton* inMatchingMode)
{
    Scene& scene = ioArea.GetScene();
    scene.BeginBuild();
    TextLabel* size = UIBuilder::CreateLabel(ioArea, GRID_SIZE, "", UIStyle::FONT_TITLE * 1.2f,
                                             eTextAlign::Center, UIStyle::PRIMARY);
    size->Style.Bold = true;
    size->GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, LABEL_HEIGHT * 0.5f},
                                                               {WIDTH * 0.5f, LABEL_HEIGHT});
    // The animator with the Zoom controller goes on first, then the ObjectAnimator on the same
    // object, through which MatchingGridSize reaches it.
    size->GetGameObject().AddComponent<Animator>()->SetController(StandardAnimations::Zoom());
    auto* zoom = size->GetGameObject().AddComponent<ObjectAnimator>();
    auto* gridSize = size->GetGameObject().AddComponent<MatchingGridSize>();
    gridSize->SetText(size);
    gridSize->SetUIAnimator(zoom);
    gridSize->SetMatchingGameModeSelectorButton(inMatchingMode);

    GameObject* row = UIBuilder::CreateElement(ioArea, LEVELS);
    // Measured from the area's top, the label takes 150 and the buttons start 20 below it: their
    // centre is at 150 + 20 + 64 = 234 and they end at 298. The selection marks hang down to 298 +
    // 14 + 12 = 324, still within HEIGHT.
    row->GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, LABEL_HEIGHT + 20.0f + BUTTON_SIZE * 0.5f},
                                              {WIDTH, BUTTON_SIZE + 20.0f});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->Spacing = BUTTON_SPACING;
    layout->ChildAlignment = eChildAlignment::MiddleCenter;

    auto* selector = ioArea.AddComponent<MatchingLevelSelector>();
    MatchingLevelSelector::Parts parts;
    parts.Levels = AssetStore::Find<MatchingLevelContainer>("MatchingLevels");
    parts.Container = row;
    // The selector receives the way to make buttons and the row to put them in, not finished
    // buttons.
    parts.LevelButtonTemplate = LevelButtonTemplate();
    parts.GridSizeLabel = gridSize;
    parts.Gradients = AssetStore::Find<UIGradientColorContainer>(GRADIENTS);
    parts.UnlockLevelText = AssetStore::Find<SimpleLocalizedText>("Popup_UnlockLevel");
    parts.UnlockingThisLevelText = AssetStore::Find<SimpleLocalizedText>("Popup_UnlockingThisLevel");
    parts.DiamondsText = AssetStore::Find<SimpleLocalizedText>("Popup_Diamonds");
    parts.DoYouWishToContinueText = AssetStore::Find<SimpleLocalizedText>("Popup_DoYouWishToContinue");
    parts.NotEnoughDiamondsNotificaiton = AssetStore::Find<NotificationMessage>("NotEnoughDiamonds");
    parts.DiamondsShortText = AssetStore::Find<SimpleLocalizedText>("Popup_DiamondsShort");
    parts.OkText = AssetStore::Find<SimpleLocalizedText>("Popup_Ok");
    selector->SetParts(parts);
    scene.EndBuild();
    return selector;
}

// Looks for the mode button among the area's siblings. An area without a parent, or a parent
// without that child, still gets a working strip, built with a null mode button.
void LevelStrip::Build(MenuContext& ioContext, GameObject& ioArea)
{
    // Home builds its mode buttons before the strip, beside it.
    GameObject* mode =
        ioArea.Parent() != nullptr ? ioArea.Parent()->FindChild(MATCHING_MODE_BUTTON) : nullptr;
    // The selector has no manager yet. MatchingPanel::Build reads this field and sets one, so Home
    // has to be built before the matching panel for the two to be joined.
    ioContext.LevelSelector =
        BuildSelector(ioArea, mode != nullptr ? mode->GetComponent<GameModeSelectorButton>() : nullptr);
}
