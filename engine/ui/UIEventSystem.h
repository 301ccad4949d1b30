#pragma once

#include "engine/core/Handle.h"
#include "engine/platform/InputRouter.h"

class Component;
class GameObject;
class PointerHandler;

// Routes the player's input to the UI of the active scene: a press goes to the control under the pointer, a
// drag past a small distance to the nearest scroll view (which cancels the click), the wheel to the scroll
// view under the pointer, and text and keys to the focused control. A press anywhere else takes focus away.
class UIEventSystem : public InputRouter
{
public:
    // How far, in logical units, the pointer moves before a press becomes a drag.
    static constexpr float DRAG_THRESHOLD = 24.0f;

    // Becomes the input's router; repeated calls do nothing.
    static void Install();

    static Component* Focused();
    // Moves the focus; the control that had it hears OnFocusLost first. nullptr clears it.
    static void SetFocus(Component* inComponent);
    // The component a press at the canvas point would go to (whether or not it can react now); nullptr when
    // none. Scripts use it to tell whether a control is covered.
    static Component* PressHandlerAt(glm::vec2 inPosition);

    bool RoutePress(glm::vec2 inPosition) override;
    void RouteMove(glm::vec2 inPosition) override;
    void RouteRelease(glm::vec2 inPosition) override;
    void RouteWheel(glm::vec2 inPosition, float inDelta) override;
    void RouteText(const std::string& inText) override;
    void RouteComposition(const std::string& inText) override;
    void RouteKey(SDL_Keycode inKey) override;

private:
    static UIEventSystem& Instance();

    GameObject* HitAt(glm::vec2 inPosition) const;

    Handle<Component> _pressed;
    Handle<Component> _dragTarget;
    Handle<Component> _focused;
    glm::vec2 _pressPosition{0.0f, 0.0f};
    bool _dragging = false;
};
