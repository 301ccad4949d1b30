#include "tests/engine/core/EngineTestFixture.h"

#include "engine/core/BoxCollider.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputRouter.h"
#include "engine/world/WorldPressRouter.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <string>
#include <vector>

namespace
{
// A UI that takes every press inside its band at the top of the screen.
class TopBandUI : public InputRouter
{
public:
    // Returning true claims the press for the UI.
    bool RoutePress(glm::vec2 inPosition) override { return inPosition.y < 300.0f; }
    void RouteMove(glm::vec2) override {}
    void RouteRelease(glm::vec2) override {}
    void RouteWheel(glm::vec2, float) override {}
    void RouteText(const std::string&) override {}
    void RouteComposition(const std::string&) override {}
    void RouteKey(SDL_Keycode) override {}
};

// A quarter turn about x points the local z axis straight down and the local y axis along world z.
// Cards use it as well, so their 2 x 2 face lies flat and their 0.1 of depth stands upright.
const glm::quat LOOKING_DOWN = glm::quat(glm::radians(glm::vec3(90.0f, 0.0f, 0.0f)));

// Cards lying on a board 10 units below a camera that looks straight down, on the default 1080 x 1920 screen.
class ColliderPressTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Input::BeginHeadless();
        Input::Reset();
        Input::SetRouter(&_ui);
        WorldPressRouter::Install();
        GameObject* cameraObject = TheScene().CreateObject("Camera");
        cameraObject->LocalPosition = {0.0f, 10.0f, 0.0f};
        cameraObject->LocalRotation = LOOKING_DOWN;
        _camera = cameraObject->AddComponent<Camera>();
    }

    void TearDown() override
    {
        // Both routers are detached before the fixture goes, as Input would otherwise keep a
        // pointer to the member _ui.
        WorldPressRouter::Uninstall();
        Input::SetRouter(nullptr);
        Input::Reset();
        EngineTest::TearDown();
    }

    BoxCollider* Card(const std::string& inName, glm::vec3 inPosition)
    {
        GameObject* card = TheScene().CreateObject(inName);
        card->LocalPosition = inPosition;
        card->LocalRotation = LOOKING_DOWN;
        BoxCollider* collider = card->AddComponent<BoxCollider>();
        collider->Size = {2.0f, 2.0f, 0.1f};
        collider->OnPressed.AddListener([this, inName] { _pressed.push_back(inName); });
        return collider;
    }

    glm::vec2 ScreenOf(glm::vec3 inWorld) const
    {
        const glm::vec3 screen = _camera->WorldToScreenPoint(inWorld);
        return {screen.x, screen.y};
    }

    void Tap(glm::vec2 inScreen)
    {
        Input::InjectTap(inScreen);
        // The first step handles the press and the second the release.
        HeadlessDriver::Step(1.0f / 60.0f);
        HeadlessDriver::Step(1.0f / 60.0f);
    }

    TopBandUI _ui;
    Camera* _camera = nullptr;
    std::vector<std::string> _pressed;
};

TEST_F(ColliderPressTest, APressGoesToTheColliderUnderItOnceAtThePressDownMoment)
{
    Card("Left", {-2.0f, 0.0f, 0.0f});
    Card("Right", {2.0f, 0.0f, 0.0f});
    // The right card covers x 1 to 3 and z -1 to 1, so this point is well inside it.
    Input::InjectPointerDown(ScreenOf({2.5f, 0.0f, 0.5f}));
    HeadlessDriver::Step(1.0f / 60.0f);
    EXPECT_EQ(_pressed, std::vector<std::string>{"Right"});
    // Holding and releasing press nothing more.
    HeadlessDriver::Step(1.0f / 60.0f);
    Input::InjectPointerUp(ScreenOf({2.5f, 0.0f, 0.5f}));
    HeadlessDriver::Step(1.0f / 60.0f);
    EXPECT_EQ(_pressed, std::vector<std::string>{"Right"});

    // Falls in the gap between the cards, which runs from x -1 to 1.
    Tap(ScreenOf({0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(_pressed, std::vector<std::string>{"Right"});
    // Just 0.1 inside two edges of the left card, which tests the corner of the box rather than
    // its middle.
    Tap(ScreenOf({-1.1f, 0.0f, 0.9f}));
    EXPECT_EQ(_pressed, (std::vector<std::string>{"Right", "Left"}));
}

TEST_F(ColliderPressTest, TheNearestColliderWinsWhateverTheOrder)
{
    // From the camera at height 10 the board is 11 units away, Lifted 9 and Lying 10. The nearest
    // is made second, so neither the first nor the last one made may win.
    Card("Board", {0.0f, -1.0f, 0.0f})->Size = {20.0f, 20.0f, 0.1f};
    Card("Lifted", {0.0f, 1.0f, 0.0f});
    Card("Lying", {0.0f, 0.0f, 0.0f});
    Tap(ScreenOf({0.0f, 0.0f, 0.0f}));
    // The ray to z 3 passes the height of Lifted at z 2.7, outside its half size of 1, and meets
    // the board at z 3.3.
    Tap(ScreenOf({0.0f, 0.0f, 3.0f}));
    EXPECT_EQ(_pressed, (std::vector<std::string>{"Lifted", "Board"}));
}

TEST_F(ColliderPressTest, InactiveDisabledAndClippedCollidersAreIgnored)
{
    Card("Below", {0.0f, -1.0f, 0.0f});
    Card("Inactive", {0.0f, 1.0f, 0.0f})->GetGameObject().SetActive(false);
    Card("Disabled", {0.0f, 0.5f, 0.0f})->SetEnabled(false);
    // Closer to the camera than its near clip distance.
    _camera->NearClipPlane = 1.0f;
    // Only 0.5 units from the camera, within the near distance of 1. Every ignored card lies above
    // Below on the same ray, so one that was wrongly counted would be pressed in its place.
    Card("TooClose", {0.0f, 9.5f, 0.0f});
    Tap(ScreenOf({0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(_pressed, std::vector<std::string>{"Below"});

    // Below is 11 units away and now past the far distance, so the second tap must leave the log
    // as it was.
    _camera->FarClipPlane = 10.5f;
    Tap(ScreenOf({0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(_pressed, std::vector<std::string>{"Below"});
}

TEST_F(ColliderPressTest, APressTheUITookDoesNotReachTheWorld)
{
    // A card under the UI's band at the top of the screen, reached through a slanted ray.
    const glm::vec3 underTheBand = _camera->ScreenToWorldPoint({540.0f, 100.0f, 10.0f});
    Card("UnderTheBand", underTheBand);
    Tap({540.0f, 100.0f});
    EXPECT_TRUE(_pressed.empty());
    // Asks for the collider directly, past the UI. This proves that the card is under the point
    // and that the empty log is due to the claimed press.
    EXPECT_EQ(WorldPressRouter::ColliderAt(TheScene(), {540.0f, 100.0f}),
              TheScene().Find("UnderTheBand")->GetComponent<BoxCollider>());

    Input::SetRouter(nullptr);
    Tap({540.0f, 100.0f});
    EXPECT_EQ(_pressed, std::vector<std::string>{"UnderTheBand"});
}

TEST_F(ColliderPressTest, WithoutACameraNothingIsPressed)
{
    Card("Card", {0.0f, 0.0f, 0.0f});
    _camera->SetEnabled(false);
    // The middle of the screen, straight above the card at the origin, so the disabled camera is
    // the one reason for silence.
    Tap({540.0f, 960.0f});
    EXPECT_TRUE(_pressed.empty());
}

TEST_F(ColliderPressTest, InstallingTwiceRaisesOnePress)
{
    // SetUp has installed the router already. A second listener would log the card twice.
    WorldPressRouter::Install();
    Card("Card", {0.0f, 0.0f, 0.0f});
    Tap({540.0f, 960.0f});
    EXPECT_EQ(_pressed.size(), 1u);
}
} // namespace
