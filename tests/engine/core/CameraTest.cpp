/*
 * Checks the camera's conversions between world, viewport and screen points, its pose under a
 * parent, and which camera of a scene counts as the main one. Cameras are components of objects in
 * the fixture's scene, so their pose comes from the object. One test pins the directions of the
 * axes with worked positions, and a parameterised one checks over several poses that the
 * conversions undo each other.
 */
#include "EngineTestFixture.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <string>

namespace
{
void ExpectNear(const glm::vec3& inActual, const glm::vec3& inExpected, float inTolerance = 1e-3f)
{
    EXPECT_NEAR(inActual.x, inExpected.x, inTolerance);
    EXPECT_NEAR(inActual.y, inExpected.y, inTolerance);
    EXPECT_NEAR(inActual.z, inExpected.z, inTolerance);
}

// Takes degrees. A turn of 90 about x takes local +z, the viewing direction, to world -y, and
// local +y to world +z.
glm::quat Euler(float inX, float inY, float inZ)
{
    return glm::quat(glm::radians(glm::vec3(inX, inY, inZ)));
}

class CameraTest : public EngineTest
{
protected:
    Camera& MakeCamera(const glm::vec3& inPosition, const glm::quat& inRotation,
                       GameObject* inParent = nullptr)
    {
        GameObject* object = TheScene().CreateObject("Camera", inParent);
        object->LocalPosition = inPosition;
        object->LocalRotation = inRotation;
        return *object->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, ALookingDownCameraMapsTheScreenOntoTheBoard)
{
    Camera& camera = MakeCamera({1.0f, 10.0f, 2.0f}, Euler(90.0f, 0.0f, 0.0f));
    // Half of 90 degrees has a tangent of 1, so the view is twice as tall as the depth; the 1000
    // by 2000 screen makes it half as wide as tall.
    camera.FieldOfView = 90.0f;
    camera.SetScreenSize({1000.0f, 2000.0f});

    // At depth 4 the view is 8 units tall and 4 wide; the screen's right is world +x, its top world +z.
    ExpectNear(camera.ViewportToWorldPoint({0.5f, 0.5f, 4.0f}), {1.0f, 6.0f, 2.0f});
    ExpectNear(camera.ViewportToWorldPoint({1.0f, 0.5f, 4.0f}), {3.0f, 6.0f, 2.0f});
    // Left edge and top: x = 1 - 4 / 2 = -1 and z = 2 + 8 / 2 = 6. Viewport y runs upwards, unlike
    // screen y.
    ExpectNear(camera.ViewportToWorldPoint({0.0f, 1.0f, 4.0f}), {-1.0f, 6.0f, 6.0f});
    // Screen points run from the top-left corner, y down.
    ExpectNear(camera.WorldToScreenPoint({3.0f, 6.0f, -2.0f}), {1000.0f, 2000.0f, 4.0f});
    // 2000 screen units over 8 world units of height make 250.
    EXPECT_NEAR(camera.ScreenUnitsPerWorldUnit(4.0f), 250.0f, 1e-3f);
}

struct Pose
{
    // Becomes part of the gtest name, so it must be unique among the poses and consist of letters
    // and digits.
    const char* Name;
    glm::vec3 Position;
    glm::vec3 EulerDegrees;
};

class CameraRoundTrip : public CameraTest, public ::testing::WithParamInterface<Pose>
{
};

TEST_P(CameraRoundTrip, ViewportWorldAndScreenMapBackToThemselves)
{
    Camera& camera =
        MakeCamera(GetParam().Position,
                   Euler(GetParam().EulerDegrees.x, GetParam().EulerDegrees.y, GetParam().EulerDegrees.z));
    camera.FieldOfView = 50.0f;
    // The last point lies outside the visible range of 0 to 1, as the conversions must hold off
    // screen too.
    for (const glm::vec3 viewport : {glm::vec3(0.5f, 0.5f, 3.0f), glm::vec3(0.1f, 0.9f, 12.0f),
                                     glm::vec3(1.0f, 0.0f, 0.5f), glm::vec3(-0.3f, 1.4f, 40.0f)})
    {
        const glm::vec3 world = camera.ViewportToWorldPoint(viewport);
        ExpectNear(camera.WorldToViewportPoint(world), viewport);
        EXPECT_NEAR(camera.Depth(world), viewport.z, 1e-3f);
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        ExpectNear(camera.ScreenToWorldPoint(screen), world, 2e-3f);

        // The ray through the screen point passes through the world point.
        const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
        // With a direction of length 1 the dot product is the distance to the point on the ray
        // nearest to world. If the ray missed, At(along) would differ from world.
        const float along = glm::dot(world - ray.Origin, ray.Direction);
        ExpectNear(ray.At(along), world, 2e-3f);
        EXPECT_NEAR(glm::length(ray.Direction), 1.0f, 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Poses, CameraRoundTrip,
                         ::testing::Values(Pose{"Identity", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
                                           Pose{"LookingDown", {0.0f, 10.0f, 0.0f}, {90.0f, 0.0f, 0.0f}},
                                           Pose{"Tilted", {2.0f, 8.0f, -3.0f}, {80.0f, 6.0f, -4.0f}},
                                           Pose{"Rolled", {-5.0f, 1.0f, 7.0f}, {10.0f, 140.0f, 30.0f}}),
                         [](const ::testing::TestParamInfo<Pose>& inInfo)
                         { return std::string(inInfo.param.Name); });

TEST_F(CameraTest, TheParentsTransformMovesTheCamera)
{
    GameObject* rig = TheScene().CreateObject("Rig");
    rig->LocalPosition = {0.0f, 5.0f, 0.0f};
    rig->LocalRotation = Euler(90.0f, 0.0f, 0.0f);
    // Applied to the view, this would turn the depth of 2 into 6; the point expected below is at y
    // = 5 - 2 = 3.
    rig->LocalScale = glm::vec3(3.0f);
    Camera& camera = MakeCamera({0.0f, 0.0f, 0.0f}, Euler(0.0f, 0.0f, 0.0f), rig);
    ExpectNear(camera.Forward(), {0.0f, -1.0f, 0.0f});
    ExpectNear(camera.Up(), {0.0f, 0.0f, 1.0f});
    // The rig's scale does not stretch the view.
    ExpectNear(camera.ViewportToWorldPoint({0.5f, 0.5f, 2.0f}), {0.0f, 3.0f, 0.0f});
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCamera)
{
    EXPECT_EQ(Camera::Main(TheScene()), nullptr);
    Camera& first = MakeCamera({}, Euler(0.0f, 0.0f, 0.0f));
    GameObject* holder = TheScene().CreateObject("Holder");
    Camera* nested = TheScene().CreateObject("Nested", holder)->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(TheScene()), &first);
    // Disabling the component passes the role to nested. Deactivating holder then rules out nested
    // through its parent, though its own flags are untouched.
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(TheScene()), nested);
    holder->SetActive(false);
    EXPECT_EQ(Camera::Main(TheScene()), nullptr);
}
} // namespace
