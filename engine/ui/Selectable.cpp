/*
 * Keeps a control's pressed state and shows it as a tint on its graphic. Changes to _pressed and
 * _interactable are followed by ApplyTint, which Update repeats each frame; the disabled look wins
 * over the pressed one.
 */
#include "Selectable.h"

#include "CanvasGroup.h"
#include "Graphic.h"

#include "engine/core/GameObject.h"

void Selectable::SetInteractable(bool inInteractable)
{
    _interactable = inInteractable;
    if (!inInteractable)
    {
        _pressed = false;
    }
    ApplyTint();
}

bool Selectable::IsInteractable() const
{
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::OnPointerDown(glm::vec2)
{
    // A press while interaction is off leaves the control unpressed.
    _pressed = IsInteractable();
    ApplyTint();
}

void Selectable::OnPointerUp(glm::vec2)
{
    _pressed = false;
    ApplyTint();
}

void Selectable::Awake()
{
    if (!TargetGraphic)
    {
        TargetGraphic = GetGameObject().GetComponent<Graphic>();
    }
}

// Canvas groups above can switch interaction without telling the control, so the look is refreshed each
// frame.
void Selectable::Update()
{
    ApplyTint();
}

void Selectable::OnDisable()
{
    // A press cut short by disabling would otherwise still show after enabling again.
    _pressed = false;
    ApplyTint();
}

void Selectable::ApplyTint()
{
    if (Graphic* graphic = TargetGraphic.Get())
    {
        graphic->SetStateTint(!IsInteractable() ? DisabledTint : (_pressed ? PressedTint : NormalTint));
    }
}
