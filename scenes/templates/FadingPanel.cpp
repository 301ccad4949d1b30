/*
 * Builds an element whose canvas group, real-time fade and UIPanel all start from the same open or
 * closed state.
 */
#include "FadingPanel.h"

#include "engine/anim/Animator.h"
#include "engine/anim/StandardAnimations.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "game/common/ObjectAnimator.h"
#include "game/screens/UIPanel.h"

UIPanel* FadingPanel::Create(GameObject& ioParent, const char* inName, bool inOpen)
{
    GameObject* root = UIBuilder::CreateElement(ioParent, inName);
    root->GetComponent<RectTransform>()->Stretch();
    auto* group = root->AddComponent<CanvasGroup>();
    // Both flags follow the fade's starting state, so a panel that starts closed is not an
    // invisible sheet that swallows presses.
    group->Interactable = inOpen;
    group->BlocksRaycasts = inOpen;
    auto* animator = root->AddComponent<Animator>();
    animator->SetController(StandardAnimations::Fade(inOpen));
    animator->SetUpdateMode(eAnimatorUpdateMode::RealTime);
    auto* panel = root->AddComponent<UIPanel>();
    panel->SetUIAnimator(root->AddComponent<ObjectAnimator>());
    return panel;
}
