#pragma once

#include "engine/core/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Swings the camera over the gallery's board as the phone tilts (the arrow keys on a desktop): it turns
// about the board's centre, so the board stays in its place on the screen and leans. Runs in physics steps,
// easing toward the tilt read from the accelerometer.
class GalleryTiltCamera : public Component
{
public:
    static constexpr float MAX_ANGLE_DEGREES = 8.0f;
    // How quickly the camera follows the tilt, per second.
    static constexpr float FOLLOW_RATE = 6.0f;

    // The point the camera turns about.
    glm::vec3 Pivot{0.0f};

    glm::vec2 Tilt() const { return _tilt; }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    glm::vec3 _restPosition{0.0f};
    glm::quat _restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec2 _tilt{0.0f};
};
