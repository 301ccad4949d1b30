#pragma once

#include "TaskModule.h"

#include "engine/core/Template.h"
#include "game/common/Constants.h"

class DisplaySettings;
class UIPanel;
struct MenuContext;

// The memory list task's panel: the return and pause buttons with the list's progress bar, the word stage
// (the words one at a time over the word timer) and the answer stage (the instruction, the options as
// two-column chips in a scroll view, the answer stopwatch and "Done"); its pause button opens the menu's
// paused panel. It opens from Home through MenuNavigation::PlayTask(TASK), whose play event starts the
// round. The score panel listens to the task through the MemoryListManagerEventHooks under
// "Menu/Panels/MemoryList".
class MemoryListPanel
{
public:
    static constexpr const char* TASK = Constants::TASK_MEMORYLIST;
    static constexpr float OPTION_HEIGHT = 96.0f;
    static constexpr float OPTION_FONT = 40.0f;

    static UIPanel* Build(MenuContext& ioContext);

    // One answer option: a chip with its word, the border that shows after the press whether the word had
    // been shown, and its pick look.
    static Template OptionTemplate(const DisplaySettings* inSettings);
    // One shown word, large, fading in and out.
    static Template WordTemplate();
};

// The memory list task's module: its Home button, this panel, the next list after the score panel.
TaskModule MemoryListTask();
