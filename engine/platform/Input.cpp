/*
 * Turns SDL events and injected ones into one pointer, a list of pressed keys, a wheel amount and
 * a tilt, kept in one shared state. Install hooks Pump to the engine's input event. Each Pump
 * clears the marks of the last frame, translates the waiting SDL events unless headless, then
 * applies the injected ones that are due. Both kinds end in the same handlers, which update the
 * state before they tell the router and the listeners. The getters read that state, so their
 * ThisFrame answers hold until the next Pump.
 */
#include "Input.h"

#include "Application.h"
#include "InputRouter.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

namespace
{
enum class eInputKind
{
    PointerDown,
    PointerUp,
    PointerMove,
    Wheel,
    Text,
    Composition,
    Key,
    Tilt
};

// One record for all kinds: Kind decides which fields count, and the rest keep their defaults.
struct InputEvent
{
    eInputKind Kind = eInputKind::PointerMove;
    glm::vec2 Position{};
    glm::vec2 Tilt{};
    float Amount = 0.0f;
    std::string Text;
    SDL_Keycode Key = SDLK_UNKNOWN;
    // Frames to wait before it applies: a tap's release comes one frame after its press.
    int DelayFrames = 0;
};

InputEvent MakeEvent(eInputKind inKind, glm::vec2 inPosition = {})
{
    InputEvent event;
    event.Kind = inKind;
    event.Position = inPosition;
    return event;
}

InputEvent MakeWheel(float inDelta)
{
    InputEvent event = MakeEvent(eInputKind::Wheel);
    event.Amount = inDelta;
    return event;
}

InputEvent MakeText(eInputKind inKind, std::string inText)
{
    InputEvent event = MakeEvent(inKind);
    event.Text = std::move(inText);
    return event;
}

// Unscoped, so that the values index ArrowHeld directly; eArrowCount gives its size and has to
// stay last.
enum eArrow
{
    eArrowLeft,
    eArrowRight,
    eArrowDown,
    eArrowUp,
    eArrowCount
};

// Pressed, Released, Consumed, Back, Wheel and Keys last one frame and are cleared by Pump; the
// other fields stay until something changes them. A new field of the first sort has to be cleared
// there, and one that should survive Reset has to be carried over there.
struct InputState
{
    bool Installed = false;
    bool Headless = false;
    InputRouter* Router = nullptr;
    std::function<glm::vec2(glm::vec2)> WindowToLogical;
    std::function<glm::vec2(glm::vec2)> LogicalToWindow;
    SDL_Rect TextInputArea{0, 0, 0, 0};
    SDL_Sensor* Accelerometer = nullptr;
    SDL_FingerID Finger = 0;
    bool FingerDown = false;

    glm::vec2 Position{};
    bool Held = false;
    bool Pressed = false;
    bool Released = false;
    bool Consumed = false;
    double PressTime = 0.0;
    bool Back = false;
    float Wheel = 0.0f;
    std::vector<SDL_Keycode> Keys;
    // A device lying flat, until a sensor, an arrow key or an injected tilt says otherwise.
    glm::vec3 Acceleration{0.0f, 0.0f, -1.0f};
    bool ArrowHeld[eArrowCount] = {};
    bool TextInput = false;
    std::deque<InputEvent> Pending;
};

InputState& State()
{
    static InputState state;
    return state;
}

// Completes a sideways tilt to a gravity vector of length 1: (0.6, 0) gives z = -0.8. At (1, 1)
// the root would be taken of -1, so that is held at 0 and z becomes 0.
glm::vec3 TiltToAcceleration(glm::vec2 inTilt)
{
    const float x = std::clamp(inTilt.x, -1.0f, 1.0f);
    const float y = std::clamp(inTilt.y, -1.0f, 1.0f);
    return {x, y, -std::sqrt(std::max(0.0f, 1.0f - x * x - y * y))};
}

int ArrowOf(SDL_Keycode inKey)
{
    switch (inKey)
    {
    case SDLK_LEFT:
        return eArrowLeft;
    case SDLK_RIGHT:
        return eArrowRight;
    case SDLK_DOWN:
        return eArrowDown;
    case SDLK_UP:
        return eArrowUp;
    default:
        return -1;
    }
}

// Arrow keys stand in for tilting a phone: right tilts toward +x, up toward +y.
void SetArrow(SDL_Keycode inKey, bool inHeld)
{
    InputState& state = State();
    const int arrow = ArrowOf(inKey);
    // Leaves for other keys, and for an arrow whose state is unchanged, so that a stray release
    // does not overwrite the acceleration.
    if (arrow < 0 || state.ArrowHeld[arrow] == inHeld)
    {
        return;
    }
    state.ArrowHeld[arrow] = inHeld;
    const bool* held = state.ArrowHeld;
    // Opposite arrows cancel: left and right together give 0, while up and right give (1, 1)
    // before the scaling by KEY_TILT.
    const glm::vec2 tilt{(held[eArrowRight] ? 1.0f : 0.0f) - (held[eArrowLeft] ? 1.0f : 0.0f),
                         (held[eArrowUp] ? 1.0f : 0.0f) - (held[eArrowDown] ? 1.0f : 0.0f)};
    state.Acceleration = TiltToAcceleration(tilt * Input::KEY_TILT);
}

// The state is set first, so that handlers asking Input see the new press. Consumed is settled
// before the OnPointerPressed listeners run, and they are told even of a press the UI took, so
// they have to ask PressConsumedByUI themselves.
void PointerDown(glm::vec2 inPosition, double inTimestamp)
{
    InputState& state = State();
    state.PressTime = inTimestamp;
    state.Position = inPosition;
    state.Held = true;
    state.Pressed = true;
    state.Consumed = state.Router != nullptr && state.Router->RoutePress(inPosition);
    Input::OnPointerPressed().Invoke(inPosition);
}

void PointerUp(glm::vec2 inPosition)
{
    InputState& state = State();
    // A release without a press is dropped, for example when Reset forgot the press in between.
    if (!state.Held)
    {
        return;
    }
    state.Position = inPosition;
    state.Held = false;
    state.Released = true;
    if (state.Router != nullptr)
    {
        state.Router->RouteRelease(inPosition);
    }
    Input::OnPointerReleased().Invoke(inPosition);
}

// Routed whether or not the pointer is held, so hovering reaches the router too.
void PointerMove(glm::vec2 inPosition)
{
    InputState& state = State();
    state.Position = inPosition;
    if (state.Router != nullptr)
    {
        state.Router->RouteMove(inPosition);
    }
}

// Only keys of a real keyboard tilt: an injected key has no release, and scripts tilt with InjectTilt.
void KeyDown(SDL_Keycode inKey, bool inRepeat, bool inFromKeyboard)
{
    InputState& state = State();
    // Repeats of a held key reach the router but not Keys, so KeyPressedThisFrame is true only in
    // the frame of the first press.
    if (!inRepeat)
    {
        state.Keys.push_back(inKey);
        // Combined with the old value, so that another key in the same frame does not clear it.
        state.Back = state.Back || inKey == SDLK_ESCAPE || inKey == SDLK_AC_BACK;
        if (inFromKeyboard)
        {
            SetArrow(inKey, true);
        }
    }
    if (state.Router != nullptr)
    {
        state.Router->RouteKey(inKey);
    }
}

void Apply(const InputEvent& inEvent)
{
    InputState& state = State();
    switch (inEvent.Kind)
    {
    case eInputKind::PointerDown:
        // Injected presses happen in the frame that applies them.
        PointerDown(inEvent.Position, Time::Now());
        break;
    case eInputKind::PointerUp:
        PointerUp(inEvent.Position);
        break;
    case eInputKind::PointerMove:
        PointerMove(inEvent.Position);
        break;
    case eInputKind::Wheel:
        // Summed, so two steps in one frame count together, while the router gets each one by
        // itself.
        state.Wheel += inEvent.Amount;
        if (state.Router != nullptr)
        {
            state.Router->RouteWheel(state.Position, inEvent.Amount);
        }
        break;
    case eInputKind::Text:
        if (state.Router != nullptr)
        {
            state.Router->RouteText(inEvent.Text);
        }
        break;
    case eInputKind::Composition:
        if (state.Router != nullptr)
        {
            state.Router->RouteComposition(inEvent.Text);
        }
        break;
    case eInputKind::Key:
        KeyDown(inEvent.Key, false, false);
        break;
    case eInputKind::Tilt:
        state.Acceleration = TiltToAcceleration(inEvent.Tilt);
        break;
    }
}

glm::vec2 ToLogical(glm::vec2 inWindowPoint)
{
    const InputState& state = State();
    return state.WindowToLogical ? state.WindowToLogical(inWindowPoint) : inWindowPoint;
}

// Fingers report positions normalised to their window.
glm::vec2 FingerToLogical(const SDL_TouchFingerEvent& inFinger)
{
    // Stays zero when neither window is found; the finger then counts as at the window's origin.
    int width = 0;
    int height = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(inFinger.windowID))
    {
        SDL_GetWindowSize(window, &width, &height);
    }
    else if (SDL_Window* focus = SDL_GetMouseFocus())
    {
        SDL_GetWindowSize(focus, &width, &height);
    }
    return ToLogical({inFinger.x * static_cast<float>(width), inFinger.y * static_cast<float>(height)});
}

// SDL stamps an event with the SDL_GetTicks milliseconds of its arrival, which may be frames before this pump.
double EventTime(Uint32 inTimestamp)
{
    const Uint32 age = SDL_GetTicks() - inTimestamp; // unsigned, so right across the 49-day wrap
    // An event that waited 32 ms is dated 0.032 s before now, so press times do not depend on the
    // length of a frame.
    return Time::Now() - static_cast<double>(age) / 1000.0;
}

double PerformanceSeconds()
{
    static const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    return static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
}

void Translate(const SDL_Event& inEvent)
{
    InputState& state = State();
    switch (inEvent.type)
    {
    case SDL_QUIT:
        Application::Quit();
        break;
    case SDL_MOUSEBUTTONDOWN:
        // SDL also makes mouse events from touches. They are skipped because the finger cases
        // below already drive the pointer, and one touch would otherwise press twice.
        if (inEvent.button.which != SDL_TOUCH_MOUSEID && inEvent.button.button == SDL_BUTTON_LEFT)
        {
            PointerDown(
                ToLogical({static_cast<float>(inEvent.button.x), static_cast<float>(inEvent.button.y)}),
                EventTime(inEvent.button.timestamp));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (inEvent.button.which != SDL_TOUCH_MOUSEID && inEvent.button.button == SDL_BUTTON_LEFT)
        {
            PointerUp(
                ToLogical({static_cast<float>(inEvent.button.x), static_cast<float>(inEvent.button.y)}));
        }
        break;
    case SDL_MOUSEMOTION:
        if (inEvent.motion.which != SDL_TOUCH_MOUSEID)
        {
            PointerMove(
                ToLogical({static_cast<float>(inEvent.motion.x), static_cast<float>(inEvent.motion.y)}));
        }
        break;
    case SDL_MOUSEWHEEL:
    {
        // SDL marks a reversed ("natural") scroll direction as flipped; the factor -1 turns it
        // back.
        const float delta =
            inEvent.wheel.preciseY * (inEvent.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
        Apply(MakeWheel(delta));
        break;
    }
    case SDL_FINGERDOWN:
        // Only the first finger drives the pointer. On phones SDL also reports a mouse as a finger, and the
        // mouse events already drive it.
        if (!state.FingerDown && inEvent.tfinger.touchId != SDL_MOUSE_TOUCHID)
        {
            state.FingerDown = true;
            state.Finger = inEvent.tfinger.fingerId;
            PointerDown(FingerToLogical(inEvent.tfinger), EventTime(inEvent.tfinger.timestamp));
        }
        break;
    case SDL_FINGERMOTION:
        // Matching the stored id keeps a second finger from moving the pointer. Once the first
        // finger lifts, one that is still down has to touch again to take over.
        if (state.FingerDown && inEvent.tfinger.fingerId == state.Finger)
        {
            PointerMove(FingerToLogical(inEvent.tfinger));
        }
        break;
    case SDL_FINGERUP:
        if (state.FingerDown && inEvent.tfinger.fingerId == state.Finger)
        {
            state.FingerDown = false;
            PointerUp(FingerToLogical(inEvent.tfinger));
        }
        break;
    case SDL_KEYDOWN:
        KeyDown(inEvent.key.keysym.sym, inEvent.key.repeat != 0, true);
        break;
    case SDL_KEYUP:
        // Releases matter only for the tilt, and SetArrow ignores keys that are not arrows.
        SetArrow(inEvent.key.keysym.sym, false);
        break;
    case SDL_TEXTINPUT:
        Apply(MakeText(eInputKind::Text, inEvent.text.text));
        break;
    case SDL_TEXTEDITING:
        Apply(MakeText(eInputKind::Composition, inEvent.edit.text));
        break;
    case SDL_SENSORUPDATE:
        if (state.Accelerometer != nullptr &&
            inEvent.sensor.which == SDL_SensorGetInstanceID(state.Accelerometer))
        {
            // SDL reports the reaction to gravity in m/s^2 (a phone face up reads +z); we report gravity in
            // g.
            const float* data = inEvent.sensor.data;
            // Lying face up, the sensor reads about (0, 0, 9.81), which becomes (0, 0, -1).
            state.Acceleration = -glm::vec3(data[0], data[1], data[2]) / SDL_STANDARD_GRAVITY;
        }
        break;
    default:
        break;
    }
}

void OpenAccelerometer()
{
    InputState& state = State();
    if (SDL_WasInit(SDL_INIT_SENSOR) == 0 && SDL_InitSubSystem(SDL_INIT_SENSOR) != 0)
    {
        Log::Info(std::string("No sensors: ") + SDL_GetError());
        return;
    }
    for (int index = 0; index < SDL_NumSensors(); ++index)
    {
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL)
        {
            // An accelerometer that fails to open is passed over for the next one; the first that
            // opens is kept.
            state.Accelerometer = SDL_SensorOpen(index);
            if (state.Accelerometer != nullptr)
            {
                return;
            }
        }
    }
    Log::Info("No accelerometer: the arrow keys tilt instead");
}
} // namespace

void Input::Install()
{
    InputState& state = State();
    // A second listener would run Pump twice a frame, and the second run would clear the presses
    // the first one found.
    if (state.Installed)
    {
        return;
    }
    state.Installed = true;
    Engine::OnInput().AddListener([] { Pump(); });
    if (!state.Headless)
    {
        // Presses and drawn frames are timed on the system's monotonic clock, not as sums of frame times.
        Time::SetClock(&PerformanceSeconds);
        OpenAccelerometer();
        // SDL starts with text input on where there is a keyboard; it belongs on only while a field has
        // focus.
        SDL_StopTextInput();
    }
}

void Input::BeginHeadless()
{
    // Set before Install, which then leaves the sensor and SDL's text input alone. Dropping the
    // clock covers the case that an ordinary Install ran earlier and set it.
    State().Headless = true;
    Time::SetClock(nullptr);
    Install();
}

bool Input::IsHeadless()
{
    return State().Headless;
}

void Input::Reset()
{
    InputState& state = State();
    // Carries over only what set-up made: the listener flag, headless mode, the router, the
    // mappings and the sensor. Without Installed, a later Install would add Pump again. Held
    // pointers, arrow keys and pending events are forgotten.
    InputState fresh;
    fresh.Installed = state.Installed;
    fresh.Headless = state.Headless;
    fresh.Router = state.Router;
    fresh.WindowToLogical = std::move(state.WindowToLogical);
    fresh.LogicalToWindow = std::move(state.LogicalToWindow);
    fresh.Accelerometer = state.Accelerometer;
    state = std::move(fresh);
}

void Input::Pump()
{
    InputState& state = State();
    // Cleared before the events are read, so that marks set below stay readable for the whole
    // frame. A press and its release within one Pump leave both marks set, with Held false.
    state.Pressed = false;
    state.Released = false;
    state.Consumed = false;
    state.Back = false;
    state.Wheel = 0.0f;
    state.Keys.clear();

    if (!state.Headless)
    {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0)
        {
            Translate(event);
        }
    }

    // Events injected while these are applied (by a listener) wait for the next Pump.
    std::deque<InputEvent> due;
    // A tap injected before one Pump has its press applied there, while its release is counted
    // down from 1 to 0 and kept; the next Pump applies it.
    std::deque<InputEvent> later;
    for (InputEvent& event : state.Pending)
    {
        if (event.DelayFrames > 0)
        {
            --event.DelayFrames;
            later.push_back(std::move(event));
        }
        else
        {
            due.push_back(std::move(event));
        }
    }
    // Put back before Apply runs, so that a listener's injection joins the events kept for later
    // instead of being overwritten.
    state.Pending = std::move(later);
    for (const InputEvent& event : due)
    {
        Apply(event);
    }
}

void Input::SetWindowToLogical(std::function<glm::vec2(glm::vec2)> inMapping)
{
    State().WindowToLogical = std::move(inMapping);
}

void Input::SetRouter(InputRouter* inRouter)
{
    State().Router = inRouter;
}

InputRouter* Input::Router()
{
    return State().Router;
}

double Input::LastPressTime()
{
    return State().PressTime;
}

glm::vec2 Input::PointerPosition()
{
    return State().Position;
}

bool Input::PointerHeld()
{
    return State().Held;
}

bool Input::PointerPressedThisFrame()
{
    return State().Pressed;
}

bool Input::PointerReleasedThisFrame()
{
    return State().Released;
}

Event<glm::vec2>& Input::OnPointerPressed()
{
    // Built on first use and separate from the shared state, so Reset leaves its listeners in
    // place.
    static Event<glm::vec2> event;
    return event;
}

Event<glm::vec2>& Input::OnPointerReleased()
{
    static Event<glm::vec2> event;
    return event;
}

bool Input::PressConsumedByUI()
{
    return State().Consumed;
}

bool Input::BackPressedThisFrame()
{
    return State().Back;
}

bool Input::KeyPressedThisFrame(SDL_Keycode inKey)
{
    const std::vector<SDL_Keycode>& keys = State().Keys;
    return std::find(keys.begin(), keys.end(), inKey) != keys.end();
}

float Input::WheelThisFrame()
{
    return State().Wheel;
}

glm::vec3 Input::Acceleration()
{
    return State().Acceleration;
}

void Input::SetLogicalToWindow(std::function<glm::vec2(glm::vec2)> inMapping)
{
    State().LogicalToWindow = std::move(inMapping);
}

void Input::SetTextInputArea(glm::vec2 inTopLeft, glm::vec2 inBottomRight)
{
    InputState& state = State();
    const glm::vec2 topLeft = state.LogicalToWindow ? state.LogicalToWindow(inTopLeft) : inTopLeft;
    const glm::vec2 bottomRight =
        state.LogicalToWindow ? state.LogicalToWindow(inBottomRight) : inBottomRight;
    // The size is rounded from the exact difference: edges at 10.4 and 50.2 give x 10 and width
    // 40.
    state.TextInputArea = {static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
                           static_cast<int>(std::lround(bottomRight.x - topLeft.x)),
                           static_cast<int>(std::lround(bottomRight.y - topLeft.y))};
    // The area is stored in headless mode too, so TextInputArea still answers there.
    if (!state.Headless)
    {
        SDL_SetTextInputRect(&state.TextInputArea);
    }
}

SDL_Rect Input::TextInputArea()
{
    return State().TextInputArea;
}

void Input::StartTextInput()
{
    InputState& state = State();
    state.TextInput = true;
    if (!state.Headless)
    {
        SDL_StartTextInput();
    }
}

void Input::StopTextInput()
{
    InputState& state = State();
    state.TextInput = false;
    if (!state.Headless)
    {
        SDL_StopTextInput();
    }
}

bool Input::TextInputActive()
{
    const InputState& state = State();
    // Headless runs make no SDL calls for text input, so the flag answers for them; otherwise
    // SDL's own state does.
    return state.Headless ? state.TextInput : SDL_IsTextInputActive() == SDL_TRUE;
}

void Input::InjectPointerDown(glm::vec2 inPosition)
{
    State().Pending.push_back(MakeEvent(eInputKind::PointerDown, inPosition));
}

void Input::InjectPointerUp(glm::vec2 inPosition)
{
    State().Pending.push_back(MakeEvent(eInputKind::PointerUp, inPosition));
}

void Input::InjectPointerMove(glm::vec2 inPosition)
{
    State().Pending.push_back(MakeEvent(eInputKind::PointerMove, inPosition));
}

void Input::InjectTap(glm::vec2 inPosition)
{
    InjectPointerDown(inPosition);
    InputEvent up = MakeEvent(eInputKind::PointerUp, inPosition);
    // Gives the press and the release a Pump each, so that PointerHeld is true for the frame
    // between them.
    up.DelayFrames = 1;
    State().Pending.push_back(up);
}

void Input::InjectWheel(float inDelta)
{
    State().Pending.push_back(MakeWheel(inDelta));
}

void Input::InjectText(const std::string& inText)
{
    State().Pending.push_back(MakeText(eInputKind::Text, inText));
}

void Input::InjectComposition(const std::string& inText)
{
    State().Pending.push_back(MakeText(eInputKind::Composition, inText));
}

void Input::InjectKey(SDL_Keycode inKey)
{
    InputEvent key = MakeEvent(eInputKind::Key);
    key.Key = inKey;
    State().Pending.push_back(key);
}

void Input::InjectTilt(float inX, float inY)
{
    InputEvent tilt = MakeEvent(eInputKind::Tilt);
    // Kept as given; TiltToAcceleration limits each axis to -1 to 1 when the event is applied.
    tilt.Tilt = {inX, inY};
    State().Pending.push_back(tilt);
}
