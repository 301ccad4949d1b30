/*
 * Turns pointer, wheel, text and key input into PointerHandler calls. An input point is first
 * hit-tested, then FindHandler climbs from the object hit, so a press and a drag at one point can
 * go to different components. RoutePress stores both targets and the start point, RouteMove and
 * RouteRelease work from them, and the release clears them. The stored targets are handles,
 * resolved again through AsHandler before they are called, because an earlier callback may have
 * disabled a control.
 */
#include "UIEventSystem.h"

#include "PointerHandler.h"
#include "UILayout.h"
#include "UIRaycast.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Input.h"

#include <glm/geometric.hpp>

namespace
{
enum class eCapability
{
    Press,
    Drag,
    Scroll
};

bool Handles(const PointerHandler& inHandler, eCapability inCapability)
{
    switch (inCapability)
    {
    case eCapability::Press:
        return inHandler.HandlesPress();
    case eCapability::Drag:
        return inHandler.HandlesDrag();
    case eCapability::Scroll:
        return inHandler.HandlesScroll();
    }
    return false;
}

// The first active component from the object up to its root that handles the capability.
Component* FindHandler(GameObject* inObject, eCapability inCapability)
{
    // A null start skips the loop, so a point that hits nothing has no handler. On one object the
    // earlier component wins.
    for (GameObject* object = inObject; object != nullptr; object = object->Parent())
    {
        for (const auto& component : object->Components())
        {
            const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
            if (handler != nullptr && component->IsActiveAndEnabled() && Handles(*handler, inCapability))
            {
                return component.get();
            }
        }
    }
    return nullptr;
}

// Resolves a stored handle at the moment of use. An empty handle or an inactive component gives
// nullptr, and callers then drop the event.
PointerHandler* AsHandler(const Handle<Component>& inHandle)
{
    Component* component = inHandle.Get();
    return component != nullptr && component->IsActiveAndEnabled() ? dynamic_cast<PointerHandler*>(component)
                                                                   : nullptr;
}
} // namespace

UIEventSystem& UIEventSystem::Instance()
{
    static UIEventSystem instance;
    return instance;
}

void UIEventSystem::Install()
{
    if (Input::Router() != &Instance())
    {
        Input::SetRouter(&Instance());
    }
}

Component* UIEventSystem::Focused()
{
    // A disabled control is reported as no focus, but the handle is kept, so it counts as focused
    // again once re-enabled.
    return AsHandler(Instance()._focused) != nullptr ? Instance()._focused.Get() : nullptr;
}

void UIEventSystem::SetFocus(Component* inComponent)
{
    UIEventSystem& system = Instance();
    // Pressing the control that already has the focus must not send it OnFocusLost and OnFocus
    // again.
    if (system._focused.Get() == inComponent)
    {
        return;
    }
    Component* previous = system._focused.Get();
    system._focused = inComponent;
    // The old control may look at the focus while it lets go, so it is moved first.
    if (auto* handler = dynamic_cast<PointerHandler*>(previous))
    {
        handler->OnFocusLost();
    }
    if (auto* handler = dynamic_cast<PointerHandler*>(inComponent))
    {
        handler->OnFocus();
    }
}

// Searches as RoutePress does, but leaves the stored press and the focus alone.
Component* UIEventSystem::PressHandlerAt(glm::vec2 inPosition)
{
    return FindHandler(Instance().HitAt(inPosition), eCapability::Press);
}

GameObject* UIEventSystem::HitAt(glm::vec2 inPosition) const
{
    Scene* scene = Engine::ActiveScene();
    if (scene == nullptr)
    {
        return nullptr;
    }
    // Objects made or moved since the last frame was drawn are hit where they are now.
    UILayout::Apply(*scene);
    return UIRaycast::Find(*scene, inPosition);
}

bool UIEventSystem::RoutePress(glm::vec2 inPosition)
{
    GameObject* hit = HitAt(inPosition);
    Component* pressed = FindHandler(hit, eCapability::Press);
    Component* dragTarget = FindHandler(hit, eCapability::Drag);
    auto* handler = dynamic_cast<PointerHandler*>(pressed);
    // A control that cannot interact still absorbs the press: no ancestor is tried in its place.
    // The drag target stays, so a list can be dragged by a disabled button in it.
    if (handler != nullptr && !handler->CanInteract())
    {
        pressed = nullptr;
        handler = nullptr;
    }
    _pressed = pressed;
    _dragTarget = dragTarget;
    _pressPosition = inPosition;
    _dragging = false;

    SetFocus(handler != nullptr && handler->TakesFocus() ? pressed : nullptr);
    // Resolved anew, since the focus callbacks just above may have disabled the control.
    if (PointerHandler* current = AsHandler(_pressed))
    {
        current->OnPointerDown(inPosition);
    }
    // True for any object hit, even one without a handler, so the caller can tell that the press
    // landed on the UI.
    return hit != nullptr;
}

void UIEventSystem::RouteMove(glm::vec2 inPosition)
{
    if (!Input::PointerHeld())
    {
        return;
    }
    PointerHandler* dragTarget = AsHandler(_dragTarget);
    if (dragTarget == nullptr)
    {
        return;
    }
    if (!_dragging)
    {
        // After a press at (100, 100), a move to (110, 110) is about 14 units and still a press;
        // (100, 124) is exactly 24 and starts the drag.
        if (glm::distance(inPosition, _pressPosition) < DRAG_THRESHOLD)
        {
            return;
        }
        _dragging = true;
        // A press that turns into a scroll is no longer a click of the control under it.
        if (PointerHandler* pressed = AsHandler(_pressed); pressed != nullptr && _pressed != _dragTarget)
        {
            pressed->OnPointerUp(inPosition);
            // Cleared so that the release does not send a second OnPointerUp. A component that is
            // both press and drag target stays pressed and gets its OnPointerUp on release,
            // without a click.
            _pressed = nullptr;
        }
        // The drag begins at the press point, so the first OnDrag also covers the distance spent
        // reaching the threshold.
        dragTarget->OnBeginDrag(_pressPosition);
    }
    dragTarget->OnDrag(inPosition);
}

void UIEventSystem::RouteRelease(glm::vec2 inPosition)
{
    // The drag ends before the press is let go; _dragging stays set until the end because the
    // click test below reads it.
    if (_dragging)
    {
        if (PointerHandler* dragTarget = AsHandler(_dragTarget))
        {
            dragTarget->OnEndDrag(inPosition);
        }
    }
    if (PointerHandler* pressed = AsHandler(_pressed))
    {
        pressed->OnPointerUp(inPosition);
        // Released over the same control: the tap is a click.
        if (FindHandler(HitAt(inPosition), eCapability::Press) == _pressed.Get() && !_dragging)
        {
            pressed->OnPointerClick(inPosition);
        }
    }
    _pressed = nullptr;
    _dragTarget = nullptr;
    _dragging = false;
}

void UIEventSystem::RouteWheel(glm::vec2 inPosition, float inDelta)
{
    // The wheel follows what lies under the pointer now, whatever is pressed or focused.
    if (auto* handler = dynamic_cast<PointerHandler*>(FindHandler(HitAt(inPosition), eCapability::Scroll)))
    {
        handler->OnScroll(inDelta);
    }
}

void UIEventSystem::RouteText(const std::string& inText)
{
    if (PointerHandler* focused = AsHandler(_focused))
    {
        focused->OnText(inText);
    }
}

void UIEventSystem::RouteComposition(const std::string& inText)
{
    if (PointerHandler* focused = AsHandler(_focused))
    {
        focused->OnComposition(inText);
    }
}

void UIEventSystem::RouteKey(SDL_Keycode inKey)
{
    if (PointerHandler* focused = AsHandler(_focused))
    {
        focused->OnKey(inKey);
    }
}
