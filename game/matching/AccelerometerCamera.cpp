/*
 * Moves or turns an object a little toward a goal on each physics step. Start records the starting
 * pose, which gives PositionStep its bounds and both modes their resting goal. A step computes a
 * target, stores it for the getters and blends the current pose toward it by SmoothFactor.
 * Switching _canMove off merely changes the goal, so the way back is eased too.
 */
#include "AccelerometerCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

void AccelerometerCamera::Start()
{
    const GameObject& object = GetGameObject();
    _originalPosition = object.WorldPosition();
    const GameObject* parent = object.Parent();
    // World rotation is the parent's rotation times the local one; without a parent the two are
    // the same.
    _originalRotation = parent != nullptr ? glm::quat_cast(parent->LocalToWorld()) * object.LocalRotation
                                          : object.LocalRotation;
    _originalLocalRotation = object.LocalRotation;
}

void AccelerometerCamera::FixedUpdate()
{
    if (_movementMode == eMovementMode::Rotation)
    {
        RotationStep();
    }
    else
    {
        PositionStep();
    }
}

float AccelerometerCamera::SmoothFactor() const
{
    // The share of the remaining way covered in one step: 0.02 s at speed 1 gives 0.02. The upper
    // limit of 1 keeps a long frame from overshooting the target.
    return std::clamp(Time::UnscaledDeltaTime() * _smoothSpeed, 0.0f, 1.0f);
}

void AccelerometerCamera::PositionStep()
{
    GameObject& object = GetGameObject();
    const glm::vec3 current = object.WorldPosition();
    const glm::vec3 acceleration = Input::Acceleration();
    // Tilt is added to the current position, not to the starting one, so a held tilt keeps pushing
    // until the bounds stop it. The device's Y reading drives world Z.
    glm::vec3 target =
        _canMove ? current + glm::vec3(acceleration.x * _moveSpeed, 0.0f, acceleration.y * _moveSpeed)
                 : _originalPosition;
    // With a start of 5 and a range of 2 the target stays within 3 to 7. std::clamp needs its
    // lower bound not to exceed the upper, so _range must not be negative in this mode.
    _clampedXPosition = std::clamp(target.x, _originalPosition.x - _range, _originalPosition.x + _range);
    _clampedZPosition = std::clamp(target.z, _originalPosition.z - _range, _originalPosition.z + _range);
    target = {_clampedXPosition, _originalPosition.y, _clampedZPosition};
    _targetPosition = target;
    object.SetWorldPosition(current + (target - current) * SmoothFactor());
}

void AccelerometerCamera::RotationStep()
{
    GameObject& object = GetGameObject();
    if (_canMove)
    {
        const glm::vec2 phone = CurrentPhoneRotation();
        // With a range of 2, a reading of 1 gives (1 / 2) * 4 = 2 degrees: _range is the turn for
        // a reading of 1.
        const float pitch = (phone.x / RotationOffset()) * AngleOffset();
        const float yaw = (phone.y / RotationOffset()) * AngleOffset();
        // About the parent's X axis first, then its Y axis; no turn about Z.
        _targetRotation = glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f)) *
                          glm::angleAxis(glm::radians(pitch), glm::vec3(1.0f, 0.0f, 0.0f));
    }
    else
    {
        _targetRotation = _originalLocalRotation;
    }
    glm::quat target = _targetRotation;
    const glm::quat current = object.LocalRotation;
    // The shorter way round.
    if (glm::dot(current, target) < 0.0f)
    {
        // A quaternion and its negative describe the same rotation, so the goal itself is
        // unchanged.
        target = -target;
    }
    const float t = SmoothFactor();
    // A weighted sum of two different unit quaternions is shorter than 1 and has to be normalized
    // to remain a rotation.
    object.LocalRotation = glm::normalize(current * (1.0f - t) + target * t);
}

glm::vec2 AccelerometerCamera::CurrentPhoneRotation() const
{
    const glm::vec3 acceleration = Input::Acceleration();
    // Device Y, negated, becomes the turn about X (pitch), and device X the turn about Y (yaw).
    return {-acceleration.y, acceleration.x};
}

float AccelerometerCamera::RotationOffset()
{
    return static_cast<float>(std::abs(ROT_MIN) + std::abs(ROT_MAX));
}

float AccelerometerCamera::AngleOffset() const
{
    return std::abs(_range) * 2.0f;
}
