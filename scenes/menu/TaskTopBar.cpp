/*
 * Builds the two buttons at the top of a task panel and connects them. Pause goes straight to
 * MenuNavigation, while Back gets a GameReturnButton that the task panel can extend through the
 * returned Parts. The back key is given that same GameReturnButton, so both ways out share one
 * component.
 */
#include "TaskTopBar.h"

#include "MenuContext.h"
#include "MenuLayout.h"
#include "MenuNavigation.h"

#include "scenes/templates/TemplateText.h"

#include "engine/core/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIStyle.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/screens/GameReturnButton.h"
#include "game/screens/TaskBackKey.h"

namespace
{
void PlaceTop(GameObject& ioObject, float inX)
{
    // Relies on the button having a child named "Label". The padding at both sides leaves 380 - 28
    // = 352 units for the text.
    ioObject.FindChild("Label")->GetComponent<RectTransform>()->Stretch(TaskTopBar::LABEL_PADDING, 0.0f,
                                                                       TaskTopBar::LABEL_PADDING, 0.0f);
    ioObject.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {inX, TaskTopBar::ROW_Y},
                                                  {TaskTopBar::BUTTON_WIDTH, TaskTopBar::BUTTON_HEIGHT});
}
} // namespace

TaskTopBar::Parts TaskTopBar::Create(MenuContext& ioContext, GameObject& ioRoot, const char* inBackTextId,
                                     const char* inPauseTextId)
{
    Parts parts;
    parts.Back = TemplateText::CreateButton(ioRoot, "Back", inBackTextId, UIStyle::SURFACE, UIStyle::PRIMARY);
    PlaceTop(parts.Back->GetGameObject(), MenuLayout::MARGIN);
    parts.Return = parts.Back->GetGameObject().AddComponent<GameReturnButton>();
    parts.Return->SetTexts(&AssetStore::Get<SimpleLocalizedText>("Popup_LeaveRoundTitle"),
                           &AssetStore::Get<SimpleLocalizedText>("Popup_LeaveRoundDescription"));
    parts.Pause =
        TemplateText::CreateButton(ioRoot, "Pause", inPauseTextId, UIStyle::SURFACE, UIStyle::PRIMARY);
    // Mirrors the return button: its right edge keeps the same margin to the screen's edge.
    PlaceTop(parts.Pause->GetGameObject(), MenuLayout::SCREEN_WIDTH - MenuLayout::MARGIN - BUTTON_WIDTH);
    parts.Pause->OnClick.AddPersistentListener(&ioContext.Navigation, &MenuNavigation::Pause);
    // The UIPanel is looked up on ioRoot, so it has to be added before Create is called.
    ioRoot.AddComponent<TaskBackKey>()->SetParts(ioRoot.GetComponent<UIPanel>(), parts.Return);
    return parts;
}
