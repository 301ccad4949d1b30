#pragma once

#include <glm/vec3.hpp>

class VectorUtils
{
public:
    // The direction's angle in the x-y plane in degrees, in [0, 360); z only takes part in the normalisation.
    static float GetAngleFromVectorFloat(const glm::vec3& inDirection);
};
