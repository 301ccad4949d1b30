#pragma once

#include "engine/render/Color.h"
#include "game/research/RecordType.h"

#include <functional>
#include <optional>
#include <string>

class MenuNavigation;
class UIPanel;
struct MenuContext;

// One task as the game knows it: its mode button on Home, its panel, how it starts, and its research record.
// A task is registered once, with TaskModules; Home, the menu's panels and the exit go through every
// registered task.
struct TaskModule
{
    // The object name of its Home button and of its panel ("Menu/Panels/Home/Content/<Name>").
    std::string Name;
    const char* Emoji = "";
    // The text of its Home button.
    const char* TextId = "";
    // The button's gradient, left to right.
    Color Left;
    Color Right;
    // Builds its panel under the menu's panel container (once, as the menu is built).
    std::function<UIPanel*(MenuContext&)> BuildPanel;
    // Starts it from Home: its panel shown alone, the bottom bar hidden, its round begun.
    std::function<void(MenuNavigation&)> Play;
    // Its record, registered with RecordTypes for the upload; the two built-in tasks' records are built into
    // RecordTypes, so that the desktop's commands know them without the scenes.
    std::optional<RecordType> Record;
};
