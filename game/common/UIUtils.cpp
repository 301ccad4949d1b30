#include "UIUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Utf8.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace
{
float StepShare(float inSpeed)
{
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
    size_t offset = 0;
    while (offset < inSentence.size())
    {
        const size_t start = offset;
        const char32_t character = Utf8::Next(inSentence, offset);
        if (!inText)
        {
            co_return;
        }
        inText->SetText(inText->Text() + inSentence.substr(start, offset - start));
        const int halves = character > 0xFFFF ? 2 : 1;
        co_await WaitForSecondsRealtime{SENTENCE_ANIMATION_TICKRATE * static_cast<float>(halves)};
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
