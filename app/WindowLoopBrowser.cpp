#include "WindowLoop.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

#include <emscripten.h>

#include <algorithm>
#include <exception>
#include <string>

namespace
{
// A frame after the tab was hidden for minutes must not jump the game's clocks by minutes.
constexpr double LONGEST_FRAME_SECONDS = 0.25;

struct LoopState
{
    std::shared_ptr<void> Session;
    double PreviousMilliseconds = 0.0;
};

void StepFrame(void* inState)
{
    auto& state = *static_cast<LoopState*>(inState);
    const double now = emscripten_get_now();
    const double seconds =
        std::clamp((now - state.PreviousMilliseconds) / 1000.0, 0.0, LONGEST_FRAME_SECONDS);
    state.PreviousMilliseconds = now;
    try
    {
        Engine::StepFrame(static_cast<float>(seconds));
    }
    catch (const std::exception& error)
    {
        Log::Error(std::string("The game stopped: ") + error.what());
        emscripten_cancel_main_loop();
        return;
    }
    // The page reads the script time of its frames (the benchmark, the test).
    EM_ASM(
        {
            if (Module.onFrame)
                Module.onFrame($0);
        },
        emscripten_get_now() - now);
    if (Application::QuitRequested())
    {
        emscripten_cancel_main_loop();
    }
}
} // namespace

void WindowLoop::Run(std::shared_ptr<void> inSession)
{
    // Lives as long as the page: the loop's frames run after this call has unwound.
    auto* state = new LoopState{std::move(inSession), emscripten_get_now()};
    // 0: the browser's animation frames; true: never return here.
    emscripten_set_main_loop_arg(&StepFrame, state, 0, true);
}
