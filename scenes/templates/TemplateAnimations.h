#pragma once

#include "engine/anim/AnimatorController.h"

#include <memory>

// The state machines of the popup and the notifications. They run on real time where they are used, so a
// paused game still sees them move.
class TemplateAnimations
{
public:
    // The popup's closing fade, played at once by the popup manager: the whole popup fades out, stays hidden
    // while its panel closes underneath, then rests visible again for the next opening.
    static std::shared_ptr<const AnimatorController> PopupClosing();
    // A bar that slides down into place as it fades in, and back up as it fades out; it rests hidden.
    static std::shared_ptr<const AnimatorController> BarSlide();
};
