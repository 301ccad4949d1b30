#pragma once

class Scene;

// The first scene: it loads the stores, then either goes straight to the menu or walks a first-time player
// through the welcome panels and the participant ID, behind and then through the loading screen.
class SplashScene
{
public:
    static constexpr const char* NAME = "Splash";
    static constexpr const char* CANVAS = "Splash";

    static void Register();
    // Builds the whole scene at once (tests, benchmarks).
    static void Build(Scene& inScene);
};
