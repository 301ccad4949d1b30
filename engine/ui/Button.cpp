/*
 * Passes a pointer click on to the listeners while the button is interactable.
 */
#include "Button.h"

void Button::OnPointerClick(glm::vec2)
{
    if (IsInteractable())
    {
        OnAnyPlayerClick.Invoke();
        OnClick.Invoke();
    }
}
