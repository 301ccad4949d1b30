/*
 * Swings its object around Pivot by the device's acceleration, smoothed in _tilt. Awake stores the
 * pose that each step starts from.
 */
#include "GalleryTiltCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

void GalleryTiltCamera::Awake()
{
    _restPosition = GetGameObject().LocalPosition;
    _restRotation = GetGameObject().LocalRotation;
}

void GalleryTiltCamera::FixedUpdate()
{
    const glm::vec3 acceleration = Input::Acceleration();
    const glm::vec2 target{std::clamp(acceleration.x, -1.0f, 1.0f), std::clamp(acceleration.y, -1.0f, 1.0f)};
    // Closes a share of the gap that depends on the time passed and stays below 1, so the tilt
    // does not overshoot its target.
    _tilt += (target - _tilt) * (1.0f - std::exp(-FOLLOW_RATE * Time::DeltaTime()));

    // Tilting right leans the board's right edge away; tilting the top away leans its top edge away.
    const float maxAngle = glm::radians(MAX_ANGLE_DEGREES);
    const glm::quat turn = glm::angleAxis(_tilt.x * maxAngle, glm::vec3(0.0f, 0.0f, 1.0f)) *
                           glm::angleAxis(_tilt.y * maxAngle, glm::vec3(1.0f, 0.0f, 0.0f));
    GameObject& object = GetGameObject();
    // Turned from the rest pose, not the current one, so the turns do not add up; zero tilt gives
    // the rest pose.
    object.LocalPosition = Pivot + turn * (_restPosition - Pivot);
    object.LocalRotation = turn * _restRotation;
}
