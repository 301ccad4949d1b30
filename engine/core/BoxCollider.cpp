#include "BoxCollider.h"

#include "GameObject.h"

#include <algorithm>
#include <cmath>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

namespace
{
constexpr float PARALLEL_EPSILON = 1e-9f;
constexpr float SINGULAR_EPSILON = 1e-12f;
} // namespace

std::optional<float> BoxCollider::Raycast(const Ray& inRay, float inMaxDistance) const
{
    const glm::mat4 toWorld = GetGameObject().LocalToWorld();
    // An object scaled to nothing along an axis has no inside to hit.
    if (std::abs(glm::determinant(toWorld)) < SINGULAR_EPSILON)
    {
        return std::nullopt;
    }
    const glm::mat4 toLocal = glm::inverse(toWorld);
    // The map is linear, so a distance along the local ray is the same parameter as along the world ray.
    const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(inRay.Origin, 1.0f));
    const glm::vec3 direction = glm::vec3(toLocal * glm::vec4(inRay.Direction, 0.0f));
    const glm::vec3 halfSize = glm::abs(Size) * 0.5f;
    const glm::vec3 low = Center - halfSize;
    const glm::vec3 high = Center + halfSize;

    float enter = 0.0f;
    float leave = inMaxDistance;
    for (int axis = 0; axis < 3; ++axis)
    {
        if (std::abs(direction[axis]) < PARALLEL_EPSILON)
        {
            if (origin[axis] < low[axis] || origin[axis] > high[axis])
            {
                return std::nullopt;
            }
            continue;
        }
        const float toLow = (low[axis] - origin[axis]) / direction[axis];
        const float toHigh = (high[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(toLow, toHigh));
        leave = std::min(leave, std::max(toLow, toHigh));
        if (enter > leave)
        {
            return std::nullopt;
        }
    }
    return enter;
}
