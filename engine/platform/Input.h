#pragma once

#include "engine/core/Event.h"

#include <SDL.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <string>

class InputRouter;

// The player's input of this frame: the pointer (the mouse, or the first finger on a touch screen) in logical
// reference units, the back key, text and keys, and the accelerometer. Pump runs in the engine's input phase;
// injected input (tests, scripts) is applied by the next Pump, in the order it was injected.
class Input
{
public:
    // Held arrow keys tilt the desktop stand-in of the accelerometer by this much, in g.
    static constexpr float KEY_TILT = 0.5f;

    // Hooks Pump into the engine's input phase (once) and opens the device accelerometer if there is one.
    static void Install();
    // No SDL event pump from now on: only injected input. Installs the hook too.
    static void BeginHeadless();
    static bool IsHeadless();
    // Forgets all state and pending injections, for tests; the router and the mapping stay.
    static void Reset();

    // Reads SDL events (unless headless) and the injected input into this frame's state.
    static void Pump();

    // Mouse and touch come in window coordinates; the app maps them to logical units through the renderer.
    static void SetWindowToLogical(std::function<glm::vec2(glm::vec2)> inMapping);
    static void SetLogicalToWindow(std::function<glm::vec2(glm::vec2)> inMapping);
    static void SetRouter(InputRouter* inRouter);
    static InputRouter* Router();

    static glm::vec2 PointerPosition();
    static bool PointerHeld();
    static bool PointerPressedThisFrame();
    static bool PointerReleasedThisFrame();
    // Raised during Pump, after the UI has seen the event; the argument is the logical position.
    static Event<glm::vec2>& OnPointerPressed();
    static Event<glm::vec2>& OnPointerReleased();
    // When the latest press (pointer down) happened, on Time::Now's clock: the input event's own timestamp in
    // a window, the frame that applied it in a headless run. A click ends on release; this is the press that
    // began it.
    static double LastPressTime();
    // True when the press of this frame landed on the UI (a control or a panel that blocks presses).
    static bool PressConsumedByUI();

    // Escape on the desktop, the back button (AC_BACK) on Android.
    static bool BackPressedThisFrame();
    static bool KeyPressedThisFrame(SDL_Keycode inKey);
    static float WheelThisFrame();
    // Device acceleration in g: x right, y up, z out of the screen; a phone lying face up reads (0, 0, -1).
    static glm::vec3 Acceleration();

    // The on-screen keyboard and IME on phones; tracked in headless runs too. With a window the system may
    // close the keyboard on its own (Android's back key does), which TextInputActive then reports.
    static void StartTextInput();
    static void StopTextInput();
    static bool TextInputActive();
    // Where the edited text is, in logical units, so the IME puts its candidate list beside it.
    static void SetTextInputArea(glm::vec2 inTopLeft, glm::vec2 inBottomRight);
    static SDL_Rect TextInputArea();

    static void InjectPointerDown(glm::vec2 inPosition);
    static void InjectPointerUp(glm::vec2 inPosition);
    static void InjectPointerMove(glm::vec2 inPosition);
    // Down at the next Pump, up at the one after.
    static void InjectTap(glm::vec2 inPosition);
    static void InjectWheel(float inDelta);
    static void InjectText(const std::string& inText);
    static void InjectComposition(const std::string& inText);
    static void InjectKey(SDL_Keycode inKey);
    // Sets the accelerometer stand-in to (inX, inY) with the rest of gravity along -z.
    static void InjectTilt(float inX, float inY);
};
