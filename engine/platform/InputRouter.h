#pragma once

#include <SDL.h>
#include <glm/vec2.hpp>

#include <string>

// Receives pointer and keyboard events in the order they happened, before the game sees them, so that the UI
// can route a press to the control under it and keep it from the world below. Positions are in logical units.
class InputRouter
{
public:
    virtual ~InputRouter() = default;

    // Returns true when the press landed on the UI.
    virtual bool RoutePress(glm::vec2 inPosition) = 0;
    virtual void RouteMove(glm::vec2 inPosition) = 0;
    virtual void RouteRelease(glm::vec2 inPosition) = 0;
    // Positive inDelta scrolls toward the top of a list (the wheel turned away from the user).
    virtual void RouteWheel(glm::vec2 inPosition, float inDelta) = 0;
    // Committed text, which may be part of a word or several characters at once.
    virtual void RouteText(const std::string& inText) = 0;
    // Text the IME is still composing; empty when the composition ends.
    virtual void RouteComposition(const std::string& inText) = 0;
    virtual void RouteKey(SDL_Keycode inKey) = 0;
};
