/*
 * Drives an AccelerometerCamera with injected tilts on a headless driver and reads where it ends
 * up. Build makes the camera with range 2 and smooth speed 5; a test then injects a tilt, allows
 * movement with SetCanMove and lets time run. Tilt times range gives the target, as an offset in
 * position mode and as degrees in rotation mode, and the camera closes in on it gradually. A
 * separate test covers the angles from VectorUtils.
 */
#include "tests/engine/core/EngineTestFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "game/matching/AccelerometerCamera.h"
#include "game/matching/VectorUtils.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

namespace
{
// Short enough for one physics step per frame, which the test of the shrinking gap depends on.
constexpr float FRAME = 1.0f / 50.0f;

class AccelerometerCameraTest : public EngineTest
{
protected:
    void SetUp() override
    {
        // Input and time scale are static and shared between tests, so both start from a known
        // state here.
        EngineTest::SetUp();
        Input::BeginHeadless();
        Input::Reset();
        Time::SetTimeScale(1.0f);
    }
    void TearDown() override
    {
        Input::Reset();
        EngineTest::TearDown();
    }

    AccelerometerCamera* Build(AccelerometerCamera::eMovementMode inMode, GameObject* inParent = nullptr)
    {
        TheScene().BeginBuild();
        GameObject* object = TheScene().CreateObject("Camera", inParent);
        // Away from zero on all axes, so that a camera moving around the world origin instead of
        // its own start would be noticed.
        object->LocalPosition = {1.0f, 10.0f, -2.0f};
        auto* camera = object->AddComponent<AccelerometerCamera>();
        camera->SetMovementMode(inMode);
        camera->SetRange(2.0f);
        camera->SetSmoothSpeed(5.0f);
        TheScene().EndBuild();
        // Gives the component one frame before the test injects a tilt or allows movement.
        HeadlessDriver::Step(FRAME);
        return camera;
    }

    static void Run(float inSeconds) { HeadlessDriver::RunFor(inSeconds, 50); }
};

TEST_F(AccelerometerCameraTest, ASteadyTiltToTheRightSlidesTheCameraToTheEdgeOfItsSquareAndNoFurther)
{
    AccelerometerCamera* camera = Build(AccelerometerCamera::eMovementMode::Position);
    Input::InjectTilt(1.0f, 0.0f);
    // Tilted but not yet allowed to move, so x stays at its start of 1.
    Run(0.1f);
    EXPECT_FLOAT_EQ(camera->GetGameObject().WorldPosition().x, 1.0f);
    camera->SetCanMove(true);
    // The edge lies at 1 + 1 x 2 = 3. The camera only approaches it, so its position is checked
    // with a tolerance, while the target is exact.
    Run(10.0f);
    EXPECT_NEAR(camera->GetGameObject().WorldPosition().x, 3.0f, 1e-3f);
    EXPECT_NEAR(camera->GetGameObject().WorldPosition().z, -2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(camera->TargetPosition().x, 3.0f);
}

TEST_F(AccelerometerCameraTest, SwitchedOffItGlidesBackShrinkingTheGapEachPhysicsStep)
{
    AccelerometerCamera* camera = Build(AccelerometerCamera::eMovementMode::Position);
    Input::InjectTilt(0.0f, -1.0f);
    camera->SetCanMove(true);
    Run(5.0f);
    // Measured from the original position: a tilt of -1 times range 2 gives about -2 along z.
    const float away = camera->GetGameObject().WorldPosition().z - camera->OriginalPosition().z;
    EXPECT_NEAR(away, -2.0f, 1e-2f);
    camera->SetCanMove(false);
    // Exactly one step, so a single shrink can be measured: about -2 x (1 - 0.02 x 5) = -1.8.
    HeadlessDriver::Step(FRAME);
    const float gap = camera->GetGameObject().WorldPosition().z - camera->OriginalPosition().z;
    // One physics step in this frame: the gap shrinks by the factor dt x smooth speed.
    EXPECT_NEAR(gap, away * (1.0f - FRAME * 5.0f), 1e-3f);
    Run(5.0f);
    EXPECT_NEAR(camera->GetGameObject().WorldPosition().z, camera->OriginalPosition().z, 1e-3f);
}

TEST_F(AccelerometerCameraTest, ThePhoneTiltedFullyForwardAimsTheRotationTwoDegreesUp)
{
    AccelerometerCamera* camera = Build(AccelerometerCamera::eMovementMode::Rotation);
    Input::InjectTilt(0.0f, -1.0f);
    camera->SetCanMove(true);
    Run(0.1f);
    // The target is read, not the camera's own rotation, so a tenth of a second is enough: no
    // smoothing has to settle.
    const glm::vec3 euler = glm::degrees(glm::eulerAngles(camera->TargetRotation()));
    EXPECT_NEAR(euler.x, 2.0f, 1e-3f);
    EXPECT_NEAR(euler.y, 0.0f, 1e-3f);
}

TEST_F(AccelerometerCameraTest, InRotationModeItTurnsUnderItsParentAndReturnsToItsStartingTurn)
{
    TheScene().BeginBuild();
    GameObject* rig = TheScene().CreateObject("Rig");
    // A rig pitched by 90 degrees would show up at once if the camera mixed world and local
    // rotation.
    rig->LocalRotation = glm::quat(glm::radians(glm::vec3(90.0f, 0.0f, 0.0f)));
    TheScene().EndBuild();
    AccelerometerCamera* camera = Build(AccelerometerCamera::eMovementMode::Rotation, rig);
    Input::InjectTilt(0.5f, 0.0f);
    camera->SetCanMove(true);
    Run(5.0f);
    // The size of the turn about whichever axis, in the rig's space: tilt 0.5 x range 2 = 1
    // degree.
    const float turned = glm::degrees(glm::angle(camera->GetGameObject().LocalRotation));
    EXPECT_NEAR(turned, 1.0f, 1e-2f);
    camera->SetCanMove(false);
    Run(5.0f);
    // Back at its own level pose under the rig, still looking down with it.
    EXPECT_NEAR(glm::degrees(glm::angle(camera->GetGameObject().LocalRotation)), 0.0f, 2e-2f);
}

TEST_F(AccelerometerCameraTest, APausedGameHoldsTheCameraStill)
{
    AccelerometerCamera* camera = Build(AccelerometerCamera::eMovementMode::Position);
    Input::InjectTilt(1.0f, 0.0f);
    camera->SetCanMove(true);
    // With time running, this tilt would carry the camera from x = 1 towards 3; at scale 0 it must
    // stay at 1.
    Time::SetTimeScale(0.0f);
    Run(2.0f);
    Time::SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(camera->GetGameObject().WorldPosition().x, 1.0f);
}

TEST(VectorAngles, AreInDegreesFromZeroTo360WithZOnlyInTheNormalisation)
{
    // Straight down is -90 degrees, wrapped to 270. In the next line z = 5 shortens x when the
    // vector is normalised, but y stays 0 and so does the angle.
    EXPECT_FLOAT_EQ(VectorUtils::GetAngleFromVectorFloat({0.0f, -1.0f, 0.0f}), 270.0f);
    EXPECT_FLOAT_EQ(VectorUtils::GetAngleFromVectorFloat({1.0f, 0.0f, 5.0f}), 0.0f);
    EXPECT_NEAR(VectorUtils::GetAngleFromVectorFloat({-1.0f, 1.0f, 0.0f}), 135.0f, 1e-4f);
}
} // namespace
