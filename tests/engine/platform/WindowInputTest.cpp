#include "engine/platform/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

// Input read from SDL's event queue, as in a windowed run (the other input tests run headless, which is
// fixed for the whole process, hence a program of its own).
class WindowInputTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        Input::Install();
    }

    static void TearDownTestSuite() { SDL_Quit(); }

    void SetUp() override
    {
        Input::Reset();
        _token = Input::OnPointerPressed().AddListener([this](glm::vec2) { ++_presses; });
    }

    void TearDown() override { Input::OnPointerPressed().RemoveListener(_token); }

    static void PushMouseButton(Uint32 inType)
    {
        SDL_Event event{};
        event.type = inType;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = 100;
        event.button.y = 200;
        SDL_PushEvent(&event);
    }

    static void PushFinger(Uint32 inType, SDL_TouchID inTouch)
    {
        SDL_Event event{};
        event.type = inType;
        event.tfinger.touchId = inTouch;
        event.tfinger.fingerId = 1;
        SDL_PushEvent(&event);
    }

    int _presses = 0;
    ListenerToken _token{};
};

TEST_F(WindowInputTest, AMouseClickThatSdlAlsoReportsAsAFingerPressesOnce)
{
    // What SDL sends on Android and iOS for one click of a mouse.
    PushMouseButton(SDL_MOUSEBUTTONDOWN);
    PushFinger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID);
    PushMouseButton(SDL_MOUSEBUTTONUP);
    PushFinger(SDL_FINGERUP, SDL_MOUSE_TOUCHID);
    Input::Pump();
    EXPECT_EQ(_presses, 1);
    EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(WindowInputTest, AFingerOnTheScreenPresses)
{
    PushFinger(SDL_FINGERDOWN, 1);
    Input::Pump();
    EXPECT_EQ(_presses, 1);
    EXPECT_TRUE(Input::PointerHeld());
    PushFinger(SDL_FINGERUP, 1);
    Input::Pump();
    EXPECT_FALSE(Input::PointerHeld());
}
