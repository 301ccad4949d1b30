#include "ScreenInsets.h"

#include <emscripten.h>

std::optional<glm::vec2> ScreenInsets::Reported()
{
    // The page measures the browser's safe-area insets in the canvas's pixels (web/shell.js); a browser
    // reports zero where nothing is covered, and the page's own bars are outside the canvas.
    const double top = EM_ASM_DOUBLE({ return Module.safeAreaInsets ? Module.safeAreaInsets.top : -1; });
    const double bottom =
        EM_ASM_DOUBLE({ return Module.safeAreaInsets ? Module.safeAreaInsets.bottom : -1; });
    if (top < 0.0 || bottom < 0.0)
    {
        return std::nullopt;
    }
    return glm::vec2(static_cast<float>(top), static_cast<float>(bottom));
}
