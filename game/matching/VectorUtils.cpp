/*
 * Turns the signed result of atan2 into an unsigned angle: (0, -1, 0) goes from -90 to 270
 * degrees.
 */
#include "VectorUtils.h"

#include <cmath>
#include <glm/geometric.hpp>

float VectorUtils::GetAngleFromVectorFloat(const glm::vec3& inDirection)
{
    const glm::vec3 direction = glm::normalize(inDirection);
    float angle = std::atan2(direction.y, direction.x) * 57.29578f;
    if (angle < 0.0f)
    {
        angle += 360.0f;
    }
    return angle;
}
