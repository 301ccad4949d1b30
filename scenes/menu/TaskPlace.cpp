#include "TaskStage.h"

#include "engine/anim/Animator.h"
#include "engine/anim/StandardAnimations.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "game/common/ObjectAnimator.h"
#include "game/screens/UIPanel.h"

UIPanel* TaskStage::Create(GameObject& ioParent, const char* inName, bool inShown)
{
    GameObject* stage = UIBuilder::CreateElement(ioParent, inName);
    stage->GetComponent<RectTransform>()->Stretch();
    auto* group = stage->AddComponent<CanvasGroup>();
    group->Interactable = inShown;
    group->BlocksRaycasts = inShown;
    auto* animator = stage->AddComponent<Animator>();
    animator->SetController(StandardAnimations::Fade(inShown));
    animator->SetUpdateMode(eAnimatorUpdateMode::RealTime);
    auto* panel = stage->AddComponent<UIPanel>();
    panel->SetUIAnimator(stage->AddComponent<ObjectAnimator>());
    return panel;
}

void TaskStage::PlaceTop(GameObject& ioObject, float inX, float inY, float inWidth, float inHeight)
{
    ioObject.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {inX, inY}, {inWidth, inHeight});
}
