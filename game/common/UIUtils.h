#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

#include <glm/vec2.hpp>
#include <string>

class UIUtils
{
public:
    // The typewriter: empties the label, then appends the sentence's characters one by one with
    // SENTENCE_ANIMATION_TICKRATE seconds of real time after each. A character outside the 16-bit range (an
    // emoji) appears whole and takes the two ticks of its two 16-bit halves. Ends when the label is gone.
    static Routine AnimateSentence(Handle<TextLabel> inText, std::string inSentence);
    // Moves the anchored position toward the target each frame by clamp(unscaled frame time x inSpeed, 0, 1)
    // of the remaining distance; ends, without snapping, once within LERP_POSITION_THRESHOLD.
    static Routine LerpPosition(Handle<RectTransform> inRectTransform, glm::vec2 inTargetPosition,
                                float inSpeed);
    // The same on the scale: ends once the horizontal scale is within LERP_SCALE_THRESHOLD of the target's;
    // each step moves both axes by the same share and sets the depth scale to 0.
    static Routine LerpScale(Handle<RectTransform> inRectTransform, glm::vec2 inTargetScale, float inSpeed);

private:
    static constexpr float SENTENCE_ANIMATION_TICKRATE = 0.025f;
    static constexpr float LERP_POSITION_THRESHOLD = 5.0f;
    static constexpr float LERP_SCALE_THRESHOLD = 0.02f;
};
