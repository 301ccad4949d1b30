#pragma once

#include <glm/vec2.hpp>

#include <optional>

// What the system covers at the top and bottom of the game's output (a notch or status bar, a gesture bar),
// as the platform reports it.
class ScreenInsets
{
public:
    // The top and bottom insets in output pixels; nullopt where the platform reports none (the desktop, and
    // Android, whose SDL gives no safe area), so the renderer assumes a share of a tall screen.
    static std::optional<glm::vec2> Reported();
};
