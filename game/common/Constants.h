#pragma once

#include "engine/platform/DataFolder.h"

#include <string>

// Values shared across the game. They never change while the game runs.
class Constants
{
public:
    // The persistent data folder with no trailing separator; fixed on first use, so the command line must
    // choose it (--data-dir) before anything touches a record file.
    static const std::string& FILE_PATH() { return DataFolder::Path(); }

    // Record file names; each carries its own leading separator and follows FILE_PATH directly.
    static constexpr const char* FILE_NAME_PLAYERDATA = "/PlayerData.json";
    static constexpr const char* FILE_NAME_GAMEDATA = "/GameData.json";
    static constexpr const char* FILE_NAME_MEMORYLISTPACKET = "/MemoryListPacketData.json";
    static constexpr const char* FILE_NAME_MATCHINGPACKET = "/MatchingPacketData.json";

    // The shipped tasks' names: their Home buttons' object names, their keys in the menu's navigation and
    // the score panel.
    static constexpr const char* TASK_MEMORYLIST = "MemoryList";
    static constexpr const char* TASK_MATCHING = "CardMatching";

    // Bounds of the diamonds owned and won.
    static constexpr int MAX_MONEY = 999999;
    static constexpr int MIN_MONEY = 0;

    // Settings-store key that remembers a failed upload (1) until an upload succeeds (0).
    static constexpr const char* TAG_FAILEDTOSHAREDATA = "FailedToShareData";

    // Separates the words of a word pool's text.
    static constexpr char DATA_DIVIDER = ',';

    // Appended, after one space, to an answer option's label in cheat mode.
    static constexpr const char* SYMBOL_CORRECT = " | C";
    static constexpr const char* SYMBOL_WRONG = " | W";

    // Names of the animation states the game plays; an animator used with ObjectAnimator has these states.
    static constexpr const char* ANIMATOR_FADEIN = "FadeIn";
    static constexpr const char* ANIMATOR_FADEOUT = "FadeOut";
    // Reserved: nothing plays them.
    static constexpr const char* ANIMATOR_SELECT = "Select";
    static constexpr const char* ANIMATOR_DESELECT = "Deselect";
    static constexpr const char* ANIMATOR_TOGGLEON = "ToggleOn";
    static constexpr const char* ANIMATOR_TOGGLEOFF = "ToggleOff";

    // Seconds of real time between two objects of a sequential fade.
    static constexpr float SEQUENTIAL_FADE_DELAY = 0.1f;
};
