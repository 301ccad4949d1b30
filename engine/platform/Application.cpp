/*
 * Answers questions about the process and its screen from one state object built on first use. The
 * screen size comes from the attached window, or from the headless size when there is none.
 * Resolution and RenderScale work from that size at each call, so a resized window shows at once.
 * The frame rate calls pass straight on to Time.
 */
#include "Application.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

#ifndef SOLVENNE_VERSION
#error "SOLVENNE_VERSION must come from the build"
#endif

namespace
{
struct ApplicationState
{
    bool QuitRequested = false;
    SDL_Window* Window = nullptr;
    glm::ivec2 HeadlessScreen{0, 0};
    bool HasResolution = false;
    glm::ivec2 Resolution{0, 0};
    std::function<bool(const std::string&)> URLOpener;
};

ApplicationState& State()
{
    static ApplicationState state;
    return state;
}

glm::ivec2 ScreenSize()
{
    const ApplicationState& state = State();
    if (state.Window == nullptr)
    {
        return state.HeadlessScreen;
    }
    // Zero stands when SDL reports no size, and RenderScale treats a width of zero as scale 1.
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(state.Window, &width, &height);
    return {width, height};
}
} // namespace

bool Application::OpenURL(const std::string& inUrl)
{
    if (State().URLOpener)
    {
        return State().URLOpener(inUrl);
    }
    if (SDL_OpenURL(inUrl.c_str()) != 0)
    {
        Log::Warning("Could not open the link \"" + inUrl + "\": " + SDL_GetError());
        return false;
    }
    return true;
}

void Application::SetURLOpener(std::function<bool(const std::string&)> inOpener)
{
    State().URLOpener = std::move(inOpener);
}

void Application::Quit()
{
    State().QuitRequested = true;
}

bool Application::QuitRequested()
{
    return State().QuitRequested;
}

std::string Application::Version()
{
    return SOLVENNE_VERSION;
}

std::string Application::EngineVersion()
{
    // Asks the SDL library loaded at run time, which can differ from the headers the game was
    // built with.
    SDL_version version;
    SDL_GetVersion(&version);
    return std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
           std::to_string(version.patch);
}

std::string Application::Platform()
{
    return SDL_GetPlatform();
}

bool Application::IsMobile()
{
    const std::string platform = Platform();
    return platform == "Android" || platform == "iOS";
}

void Application::AttachWindow(SDL_Window* inWindow)
{
    State().Window = inWindow;
}

void Application::SetHeadlessScreen(int inWidth, int inHeight)
{
    State().HeadlessScreen = {std::max(inWidth, 0), std::max(inHeight, 0)};
}

int Application::ScreenWidth()
{
    return ScreenSize().x;
}

int Application::ScreenHeight()
{
    return ScreenSize().y;
}

void Application::SetResolution(int inWidth, int inHeight, bool inFullScreen)
{
    ApplicationState& state = State();
    state.HasResolution = true;
    // At least 1 by 1, so that the render scale stays above zero.
    state.Resolution = {std::max(inWidth, 1), std::max(inHeight, 1)};
    Log::Info("Resolution set to " + std::to_string(state.Resolution.x) + " x " +
              std::to_string(state.Resolution.y));
    // SDL is called only when full screen is asked for on a phone that has a window. Its failure
    // is logged, and the new resolution stands all the same.
    if (inFullScreen && IsMobile() && state.Window != nullptr &&
        SDL_SetWindowFullscreen(state.Window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    {
        Log::Warning(std::string("Could not switch to full screen: ") + SDL_GetError());
    }
}

glm::ivec2 Application::Resolution()
{
    const ApplicationState& state = State();
    return state.HasResolution ? state.Resolution : ScreenSize();
}

float Application::RenderScale()
{
    const ApplicationState& state = State();
    const glm::ivec2 screen = ScreenSize();
    if (!state.HasResolution || screen.x <= 0)
    {
        return 1.0f;
    }
    // The widths alone decide: 1280 asked for on a screen 1920 pixels wide gives about 0.67.
    return static_cast<float>(state.Resolution.x) / static_cast<float>(screen.x);
}

void Application::SetTargetFrameRate(int inFramesPerSecond)
{
    Time::SetTargetFrameRate(inFramesPerSecond);
}

int Application::TargetFrameRate()
{
    return Time::TargetFrameRate();
}

void Application::Reset()
{
    // Also drops the URL opener and the window pointer; the window itself is not destroyed.
    State() = ApplicationState{};
}
