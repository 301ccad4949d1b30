#pragma once

#include "engine/render/Color.h"
#include "game/research/RecordType.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class MenuNavigation;
class UIPanel;
struct MenuContext;

// One task as the game knows it: its mode button on Home, the asset types it reads, its panel, what the score
// panel's "Continue" does after its round, and its research record. A shipped task is one line of
// ShippedTasks (its <Name>Task() returns this); a task of the tests is registered with TaskModules::Register.
// Home, the navigation, the score panel, the exit and the start go through every registered task.
struct TaskModule
{
    // The object name of its Home button, and its name in MenuNavigation (PlayTask, OnTaskPlay, TaskPanel) and
    // the score panel (UIPanelScore::SetClosingTask).
    std::string Name;
    const char* Emoji = "";
    // The text of its Home button.
    const char* TextId = "";
    // The button's gradient, left to right.
    Color Left;
    Color Right;
    // The asset types only it reads from assets/ (AssetStore::RegisterType<T>), registered before the files
    // load.
    std::vector<void (*)()> AssetTypes;
    // Builds its panel under the menu's panel container, once, as the menu is built. The panel starts a round
    // on MenuNavigation::OnTaskPlay(Name), raised when it is played from Home.
    std::function<UIPanel*(MenuContext&)> BuildPanel;
    // Runs when the score panel that its round opened closes with "Continue"; empty: nothing runs.
    std::function<void(MenuNavigation&)> ContinueAfterScore;
    // Its record, registered with RecordTypes for the upload. A shipped task's record type is listed in
    // RecordTypes already (from ShippedTasks), so that the desktop's commands know it without the scenes.
    std::optional<RecordType> Record;
};
