/*
 * Routines that animate a label or a rect transform over many frames. Each checks its handle again
 * after a wait, because the object may be gone by then. The two Lerp routines take their step from
 * StepShare, which uses unscaled time, so they go on while game time is paused.
 */
#include "UIUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace
{
float StepShare(float inSpeed)
{
    // The upper limit keeps a long frame from overshooting: 0.2 s at speed 10 would give 2, and 1
    // lands exactly on the target.
    return std::clamp(Time::UnscaledDeltaTime() * inSpeed, 0.0f, 1.0f);
}
} // namespace

Routine UIUtils::AnimateSentence(Handle<TextLabel> inText, std::string inSentence)
{
    if (!inText)
    {
        co_return;
    }
    inText->SetText("");
    // Each character is due a fixed number of ticks after the start, so frames longer than a tick show
    // several characters at once instead of slowing the typing down to one a frame.
    const double start = Time::UnscaledTimeSinceStart();
    double ticks = 0.0;
    size_t offset = 0;
    while (offset < inSentence.size())
    {
        const size_t begin = offset;
        // Next moves offset past the character, so begin to offset spans all its bytes.
        const char32_t character = Utf8::Next(inSentence, offset);
        inText->SetText(inText->Text() + inSentence.substr(begin, offset - begin));
        ticks += character > 0xFFFF ? 2.0 : 1.0;
        // Counted from start, so waiting errors do not add up: ten one-tick characters are due
        // 0.25 s after it.
        const double due = start + ticks * SENTENCE_ANIMATION_TICKRATE;
        const double wait = due - Time::UnscaledTimeSinceStart();
        // The last character goes through the wait even when it is late, hence the max with 0
        // below.
        if (wait > 0.0 || offset >= inSentence.size())
        {
            co_await WaitForSecondsRealtime{static_cast<float>(std::max(wait, 0.0))};
            if (!inText)
            {
                co_return;
            }
        }
    }
}

Routine UIUtils::LerpPosition(Handle<RectTransform> inRectTransform, glm::vec2 inTargetPosition,
                              float inSpeed)
{
    while (inRectTransform)
    {
        const glm::vec2 position = inRectTransform->AnchoredPosition;
        if (glm::distance(position, inTargetPosition) <= LERP_POSITION_THRESHOLD)
        {
            co_return;
        }
        inRectTransform->AnchoredPosition = position + (inTargetPosition - position) * StepShare(inSpeed);
        co_await NextFrame{};
    }
}

Routine UIUtils::LerpScale(Handle<RectTransform> inRectTransform, glm::vec2 inTargetScale, float inSpeed)
{
    while (inRectTransform)
    {
        // Fetched again on each pass, as a reference kept across the co_await could outlive the
        // object.
        glm::vec3& scale = inRectTransform->GetGameObject().LocalScale;
        if (std::abs(scale.x - inTargetScale.x) <= LERP_SCALE_THRESHOLD)
        {
            co_return;
        }
        const float share = StepShare(inSpeed);
        scale = {scale.x + (inTargetScale.x - scale.x) * share, scale.y + (inTargetScale.y - scale.y) * share,
                 0.0f};
        co_await NextFrame{};
    }
}
