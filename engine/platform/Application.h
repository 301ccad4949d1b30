#pragma once

#include <SDL.h>
#include <glm/vec2.hpp>

#include <functional>
#include <string>

// Services of the application and its screen: links, quitting, versions, the platform, the screen size, the
// rendering resolution and the frame rate target.
class Application
{
public:
    // Asks the platform to open a link in the browser or store; false, and logged, when it cannot.
    static bool OpenURL(const std::string& inUrl);
    // Opens links instead of the platform from now on (nullptr: the platform again), so that tests and
    // scripted runs start no browser.
    static void SetURLOpener(std::function<bool(const std::string&)> inOpener);

    // The frame loop ends after the current frame; the window's close button asks the same.
    static void Quit();
    static bool QuitRequested();

    // The game's version, from the build.
    static std::string Version();
    // The version of SDL the game runs on, as "major.minor.patch".
    static std::string EngineVersion();
    // SDL's platform name: "Android", "iOS", "Linux", "Windows", "Mac OS X", ...
    static std::string Platform();
    static bool IsMobile();

    // The window whose size is the screen; without one (headless) the size given here is.
    static void AttachWindow(SDL_Window* inWindow);
    static void SetHeadlessScreen(int inWidth, int inHeight);
    // The screen in pixels. It does not change with SetResolution, so a scaler that runs again does not
    // shrink the picture again.
    static int ScreenWidth();
    static int ScreenHeight();

    // The resolution the game is drawn at. Phones also switch the window to full screen when asked; on the
    // desktop the window stays and only the render scale changes.
    static void SetResolution(int inWidth, int inHeight, bool inFullScreen);
    // The resolution asked for, or the screen's until one was asked for.
    static glm::ivec2 Resolution();
    // Rendering resolution over screen resolution (1 until a resolution was asked for); the app draws at it.
    static float RenderScale();

    static void SetTargetFrameRate(int inFramesPerSecond);
    static int TargetFrameRate();

    // Forgets a quit request, an asked resolution and the screen, for tests.
    static void Reset();
};
