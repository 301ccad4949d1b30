#pragma once

#include "PointerHandler.h"
#include "UIStyle.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"

class Graphic;

// The base of the controls: an interactable switch, and the normal, pressed and disabled looks, shown by
// tinting the target graphic (by default the image on the same object). A control is interactable when its
// own switch is on, it is active and enabled, and no canvas group above it switches interaction off.
class Selectable : public Component, public PointerHandler
{
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool inInteractable);
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    Handle<Graphic> TargetGraphic;
    Color NormalTint = UIStyle::NORMAL_TINT;
    Color PressedTint = UIStyle::PRESSED_TINT;
    Color DisabledTint = UIStyle::DISABLED_TINT;

    bool HandlesPress() const override { return true; }
    bool CanInteract() const override { return IsInteractable(); }
    void OnPointerDown(glm::vec2 inPosition) override;
    void OnPointerUp(glm::vec2 inPosition) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void ApplyTint();

    bool _interactable = true;
    bool _pressed = false;
};
