#pragma once

class Scene;

// The menu scene: the header, the four main panels of the bottom bar (Home, Profile, Statistics, Settings),
// the two task panels with the score panel, the paused panel, the popup and the notifications.
class MenuScene
{
public:
    static constexpr const char* NAME = "Menu";
    static constexpr const char* CANVAS = "Menu";

    // Registers "Menu" with the scene manager.
    static void Register();
    // Builds the whole scene at once (tests, benchmarks).
    static void Build(Scene& inScene);
};
