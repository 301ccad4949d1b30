/*
 * Answers nullopt every time, which leaves the margins to the caller.
 */
#include "ScreenInsets.h"

std::optional<glm::vec2> ScreenInsets::Reported()
{
    return std::nullopt;
}
