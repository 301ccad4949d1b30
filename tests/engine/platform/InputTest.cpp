/*
 * Drives Input without a window. A test queues events with the Inject functions, runs one engine
 * step with Frame, and then looks at the state for that frame, at the listeners and at what the
 * router was told. Queued events do nothing until the step runs. A recording router takes the
 * place of the UI for the length of a test. Router and listeners point into the test's own
 * objects, so they are taken out again before those objects go away.
 */
#include "tests/engine/core/EngineTestFixture.h"

#include "engine/platform/Input.h"
#include "engine/platform/InputRouter.h"

#include <cmath>
#include <string>
#include <vector>

namespace
{
// Writes down what the UI would have been told, and takes presses in the top half of the screen.
class RecordingRouter : public InputRouter
{
public:
    std::vector<std::string> Calls;

    bool RoutePress(glm::vec2 inPosition) override
    {
        Calls.push_back("press");
        // The answer tells Input whether the UI took the press: a press at y = 10 is taken, one at
        // y = 1500 is left to the game.
        return inPosition.y < 960.0f;
    }
    void RouteMove(glm::vec2) override { Calls.push_back("move"); }
    void RouteRelease(glm::vec2) override { Calls.push_back("release"); }
    void RouteWheel(glm::vec2, float inDelta) override
    {
        // The cast keeps the text short: 2.0 is written as "wheel 2", not "wheel 2.000000".
        Calls.push_back("wheel " + std::to_string(int(inDelta)));
    }
    void RouteText(const std::string& inText) override { Calls.push_back("text " + inText); }
    void RouteComposition(const std::string& inText) override { Calls.push_back("compose " + inText); }
    void RouteKey(SDL_Keycode inKey) override { Calls.push_back("key " + std::to_string(inKey)); }
};
} // namespace

class InputTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Input::BeginHeadless();
        Input::Reset();
        // Kept so that TearDown can put it back.
        _previousRouter = Input::Router();
        Input::SetRouter(&_router);
    }

    void TearDown() override
    {
        // _router is a member of the fixture and is destroyed with it, so Input must stop pointing
        // at it here.
        Input::SetRouter(_previousRouter);
        Input::Reset();
        EngineTest::TearDown();
    }

    void Frame() { HeadlessDriver::Step(1.0f / 60.0f); }

    RecordingRouter _router;
    InputRouter* _previousRouter = nullptr;
};

TEST_F(InputTest, TapPressesThisFrameAndReleasesTheNext)
{
    std::vector<glm::vec2> pressed;
    std::vector<glm::vec2> released;
    const ListenerToken pressToken =
        Input::OnPointerPressed().AddListener([&](glm::vec2 p) { pressed.push_back(p); });
    const ListenerToken releaseToken =
        Input::OnPointerReleased().AddListener([&](glm::vec2 p) { released.push_back(p); });

    // One call queues both halves of a tap, but they are spread over two frames, so code that
    // looks once a frame still sees the pointer held.
    Input::InjectTap({100.0f, 200.0f});
    EXPECT_FALSE(Input::PointerPressedThisFrame());
    Frame();
    EXPECT_TRUE(Input::PointerPressedThisFrame());
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_FALSE(Input::PointerReleasedThisFrame());
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(100.0f, 200.0f));
    Frame();
    EXPECT_FALSE(Input::PointerPressedThisFrame());
    EXPECT_TRUE(Input::PointerReleasedThisFrame());
    EXPECT_FALSE(Input::PointerHeld());
    // A third frame with no input shows that the release flag lasts for a single frame.
    Frame();
    EXPECT_FALSE(Input::PointerReleasedThisFrame());
    // The listeners must have heard one press and one release, although the test ran three frames.
    EXPECT_EQ(pressed, (std::vector<glm::vec2>{{100.0f, 200.0f}}));
    EXPECT_EQ(released, (std::vector<glm::vec2>{{100.0f, 200.0f}}));

    // The listeners hold references to the local vectors, and the events outlive this test, so
    // leaving them in place would let a later press write to dead memory.
    Input::OnPointerPressed().RemoveListener(pressToken);
    Input::OnPointerReleased().RemoveListener(releaseToken);
}

TEST_F(InputTest, UISeesEveryEventFirstAndInOrder)
{
    // Set from inside the listener, because the game must already know that the UI took the press
    // at the moment it hears of it; reading the flag after the frame would not prove that order.
    bool consumedWhenGameHeard = false;
    const ListenerToken token = Input::OnPointerPressed().AddListener(
        [&](glm::vec2) { consumedWhenGameHeard = Input::PressConsumedByUI(); });
    // This point lies in the half that the router takes. The seven events are all handled in one
    // frame, in the order in which they were injected.
    Input::InjectPointerDown({10.0f, 10.0f});
    Input::InjectPointerMove({20.0f, 10.0f});
    Input::InjectText("ab");
    Input::InjectComposition("c");
    Input::InjectKey(SDLK_BACKSPACE);
    Input::InjectWheel(2.0f);
    Input::InjectPointerUp({20.0f, 10.0f});
    Frame();
    EXPECT_EQ(_router.Calls,
              (std::vector<std::string>{"press", "move", "text ab", "compose c",
                                        "key " + std::to_string(SDLK_BACKSPACE), "wheel 2", "release"}));
    EXPECT_TRUE(consumedWhenGameHeard);
    EXPECT_TRUE(Input::PressConsumedByUI());
    EXPECT_FLOAT_EQ(Input::WheelThisFrame(), 2.0f);
    Input::OnPointerPressed().RemoveListener(token);
}

TEST_F(InputTest, PressOutsideTheUIIsNotConsumed)
{
    // y = 1500 is past the router's limit of 960, so the press still happens but belongs to the
    // game.
    Input::InjectTap({10.0f, 1500.0f});
    Frame();
    EXPECT_TRUE(Input::PointerPressedThisFrame());
    EXPECT_FALSE(Input::PressConsumedByUI());
}

TEST_F(InputTest, ReleaseWithoutPressIsIgnored)
{
    Input::InjectPointerUp({10.0f, 10.0f});
    Frame();
    EXPECT_FALSE(Input::PointerReleasedThisFrame());
    // The UI is not told either, so it need not cope with a release that has no press.
    EXPECT_TRUE(_router.Calls.empty());
}

TEST_F(InputTest, BackKeyIsEscapeOrTheAndroidBackButtonForOneFrame)
{
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK})
    {
        Input::InjectKey(key);
        Frame();
        EXPECT_TRUE(Input::BackPressedThisFrame());
        EXPECT_TRUE(Input::KeyPressedThisFrame(key));
        // The empty frame clears the flags, so the next key starts from a clean state.
        Frame();
        EXPECT_FALSE(Input::BackPressedThisFrame());
        EXPECT_FALSE(Input::KeyPressedThisFrame(key));
    }
    // An ordinary key must not count as going back.
    Input::InjectKey(SDLK_a);
    Frame();
    EXPECT_FALSE(Input::BackPressedThisFrame());
}

TEST_F(InputTest, TiltSetsTheAccelerometerWithTheRestOfGravityDownward)
{
    // At rest the whole of gravity, 1 g, points along negative z.
    EXPECT_EQ(Input::Acceleration(), glm::vec3(0.0f, 0.0f, -1.0f));
    Input::InjectTilt(0.6f, 0.0f);
    Frame();
    // The vector keeps a length of 1: with x = 0.6, z is -sqrt(1 - 0.36) = -0.8.
    EXPECT_NEAR(Input::Acceleration().x, 0.6f, 1e-6f);
    EXPECT_NEAR(Input::Acceleration().z, -0.8f, 1e-6f);
    // A tilt holds until changed; beyond a full g it is bounded.
    Frame();
    EXPECT_NEAR(Input::Acceleration().x, 0.6f, 1e-6f);
    // -3 is bounded to -1, which uses up the full g and leaves 0 for z.
    Input::InjectTilt(-3.0f, 0.0f);
    Frame();
    EXPECT_EQ(Input::Acceleration(), glm::vec3(-1.0f, 0.0f, 0.0f));
}

TEST_F(InputTest, InputInjectedDuringAFrameWaitsForTheNext)
{
    // The listener runs while the frame's events are being handled, so its key is added in the
    // middle of that work.
    const ListenerToken token =
        Input::OnPointerPressed().AddListener([](glm::vec2) { Input::InjectKey(SDLK_b); });
    Input::InjectPointerDown({1.0f, 1.0f});
    Frame();
    // The key must not slip into the running frame; it counts as pressed in the one after.
    EXPECT_FALSE(Input::KeyPressedThisFrame(SDLK_b));
    Input::OnPointerPressed().RemoveListener(token);
    Frame();
    EXPECT_TRUE(Input::KeyPressedThisFrame(SDLK_b));
}
