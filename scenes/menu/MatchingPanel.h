#pragma once

#include "TaskModule.h"

#include "game/common/Constants.h"

class UIPanel;
struct MenuContext;

// The card matching task's panel: the return and pause buttons, the turns and the play time, the board under
// its tilting camera and the preparation countdown. It opens from Home through MenuNavigation::PlayTask(TASK),
// whose play event starts the board; a won board opens the score panel in matching mode, and its "Continue"
// starts the next board. Built after Home, whose level strip hands the chosen level to the round.
class MatchingPanel
{
public:
    static constexpr const char* NAME = "Matching";
    static constexpr const char* TASK = Constants::TASK_MATCHING;

    static UIPanel* Build(MenuContext& ioContext);
};

// The matching task's module: its Home button, its asset types (card pools, levels), this panel, the next
// board after the score panel.
TaskModule MatchingTask();
