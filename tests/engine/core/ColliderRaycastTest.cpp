/*
 * Checks the distance BoxCollider::Raycast returns, or that it returns nothing, for rays given in
 * world space. A table of rays runs against one fixed box, and a second test turns and scales a
 * flat box through its own object and its parent.
 */
#include "EngineTestFixture.h"

#include "engine/core/BoxCollider.h"
#include "engine/core/GameObject.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <optional>

namespace
{
struct RayCase
{
    const char* Name;
    glm::vec3 Origin;
    glm::vec3 Direction;
    float MaxDistance;
    // Distance from the origin to the point of entry, empty when the ray must miss.
    std::optional<float> Expected;
};

class ColliderRaycast : public EngineTest, public ::testing::WithParamInterface<RayCase>
{
};

// A box 2 wide, 4 tall and 6 deep, centred 1 unit up in its object, which stands at (10, 0, 0).
TEST_P(ColliderRaycast, HitsWhereTheRayEntersTheBox)
{
    GameObject* object = TheScene().CreateObject("Box");
    object->LocalPosition = {10.0f, 0.0f, 0.0f};
    BoxCollider* box = object->AddComponent<BoxCollider>();
    box->Center = {0.0f, 1.0f, 0.0f};
    // In world space the box spans x 9 to 11, y -1 to 3 and z -3 to 3.
    box->Size = {2.0f, 4.0f, 6.0f};

    const RayCase& c = GetParam();
    const std::optional<float> hit = box->Raycast({c.Origin, glm::normalize(c.Direction)}, c.MaxDistance);
    // An ASSERT, so that a mismatch ends the test before an empty Expected is read.
    ASSERT_EQ(hit.has_value(), c.Expected.has_value());
    if (hit)
    {
        EXPECT_NEAR(*hit, *c.Expected, 1e-4f);
    }
}

// StraightOn enters at x = 9, and FromAbove falls from 20 to the top at 3, which makes 17. A start
// inside counts as a hit at 0. ThroughAnEdge runs exactly along y = 3, so the border belongs to
// the box.
INSTANTIATE_TEST_SUITE_P(
    Rays, ColliderRaycast,
    ::testing::Values(RayCase{"StraightOn", {0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 100.0f, 9.0f},
                      RayCase{"FromAbove", {10.0f, 20.0f, 2.5f}, {0.0f, -1.0f, 0.0f}, 100.0f, 17.0f},
                      RayCase{"PassesOver", {0.0f, 3.5f, 0.0f}, {1.0f, 0.0f, 0.0f}, 100.0f, std::nullopt},
                      RayCase{"PointsAway", {0.0f, 1.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, 100.0f, std::nullopt},
                      RayCase{"TooShort", {0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 8.5f, std::nullopt},
                      RayCase{"StartsInside", {10.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 100.0f, 0.0f},
                      RayCase{
                          "ParallelOutside", {0.0f, 10.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 100.0f, std::nullopt},
                      RayCase{"ThroughAnEdge", {0.0f, 3.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 100.0f, 9.0f}),
    [](const ::testing::TestParamInfo<RayCase>& inInfo) { return std::string(inInfo.param.Name); });

TEST_F(EngineTest, ACollidersRotationAndScaleShapeItsBox)
{
    GameObject* parent = TheScene().CreateObject("Board");
    parent->LocalScale = glm::vec3(2.0f);
    GameObject* card = TheScene().CreateObject("Card", parent);
    // Lying flat: the card's local y runs along world z.
    card->LocalRotation = glm::quat(glm::radians(glm::vec3(90.0f, 0.0f, 0.0f)));
    BoxCollider* box = card->AddComponent<BoxCollider>();
    // A size of zero in depth still leaves a plane that can be hit, here at y = 0, 5 below the
    // ray's origin.
    box->Size = {1.0f, 3.0f, 0.0f};

    const glm::vec3 down{0.0f, -1.0f, 0.0f};
    // Scaled by 2 the card covers x in [-1, 1] and z in [-3, 3]; its thickness is nothing.
    EXPECT_NEAR(box->Raycast({{0.0f, 5.0f, 2.9f}, down}, 100.0f).value_or(-1.0f), 5.0f, 1e-4f);
    EXPECT_FALSE(box->Raycast({{1.1f, 5.0f, 0.0f}, down}, 100.0f).has_value());
    EXPECT_FALSE(box->Raycast({{0.0f, 5.0f, 3.1f}, down}, 100.0f).has_value());

    // Scaled to nothing, the card has no inside.
    card->LocalScale = {0.0f, 1.0f, 1.0f};
    // The same downward ray through the middle would hit the flat card above; a zero scale, unlike
    // a zero size, must give a miss.
    EXPECT_FALSE(box->Raycast({{0.0f, 5.0f, 0.0f}, down}, 100.0f).has_value());
}
} // namespace
