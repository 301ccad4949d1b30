#pragma once

#include <SDL.h>
#include <glm/vec2.hpp>

#include <string>

// What a UI component does with the pointer and the keyboard. The event system gives a press to the first
// component, from the object hit up to the root, that handles presses, a drag to the first that handles
// drags, the wheel to the first that handles scrolling, and text and keys to the focused one. Positions are
// canvas (logical) units.
class PointerHandler
{
public:
    virtual ~PointerHandler() = default;

    virtual bool HandlesPress() const { return false; }
    virtual bool HandlesDrag() const { return false; }
    virtual bool HandlesScroll() const { return false; }
    // A handler that holds focus gets the text and keys until another press lands elsewhere.
    virtual bool TakesFocus() const { return false; }
    // Whether it reacts now; a handler that does not still takes the press, so nothing behind it reacts.
    virtual bool CanInteract() const { return true; }

    virtual void OnPointerDown(glm::vec2) {}
    // The press ended, on the element or elsewhere, or turned into a drag of something else.
    virtual void OnPointerUp(glm::vec2) {}
    // Released over the same element that was pressed, without dragging.
    virtual void OnPointerClick(glm::vec2) {}

    virtual void OnBeginDrag(glm::vec2) {}
    virtual void OnDrag(glm::vec2) {}
    virtual void OnEndDrag(glm::vec2) {}
    virtual void OnScroll(float) {}

    virtual void OnFocus() {}
    virtual void OnFocusLost() {}
    virtual void OnText(const std::string&) {}
    virtual void OnComposition(const std::string&) {}
    virtual void OnKey(SDL_Keycode) {}
};
