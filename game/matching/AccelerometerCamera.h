#pragma once

#include "engine/core/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Lets the phone's tilt move a camera: it slides within a square around its starting point (Position) or
// turns by a few degrees (Rotation), and glides back when movement is switched off. Runs in physics steps,
// so it holds still while the game is paused; eases by the real time of the frame.
class AccelerometerCamera : public Component
{
public:
    enum class eMovementMode
    {
        Rotation = 0,
        Position = 1
    };

    static constexpr int ROT_MIN = -1;
    static constexpr int ROT_MAX = 1;

    void SetCanMove(bool inCanMove) { _canMove = inCanMove; }
    bool CanMove() const { return _canMove; }

    // The world pose when the component first became active.
    const glm::vec3& OriginalPosition() const { return _originalPosition; }
    const glm::quat& OriginalRotation() const { return _originalRotation; }
    const glm::vec3& TargetPosition() const { return _targetPosition; }
    const glm::quat& TargetRotation() const { return _targetRotation; }

    // Set up before the object is created (template code), as the editor would.
    void SetMovementMode(eMovementMode inMode) { _movementMode = inMode; }
    void SetRange(float inRange) { _range = inRange; }
    void SetMoveSpeed(float inSpeed) { _moveSpeed = inSpeed; }
    void SetSmoothSpeed(float inSpeed) { _smoothSpeed = inSpeed; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void PositionStep();
    void RotationStep();
    glm::vec2 CurrentPhoneRotation() const;
    static float RotationOffset();
    float AngleOffset() const;
    float SmoothFactor() const;

    eMovementMode _movementMode = eMovementMode::Position;
    float _range = 2.0f;
    float _moveSpeed = 1.0f;
    float _smoothSpeed = 1.0f;

    glm::vec3 _originalPosition{0.0f};
    glm::quat _originalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The turn the camera had under its parent at the start: where it returns when movement is off.
    glm::quat _originalLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _targetPosition{0.0f};
    float _clampedXPosition = 0.0f;
    float _clampedZPosition = 0.0f;
    bool _canMove = false;
};
