#pragma once

class UIPanel;
struct MenuContext;

// The score panel shared by both tasks, over the task panels: diamonds earned, highscore, the level bar, the
// false words and "Continue".
class ScorePanel
{
public:
    static UIPanel* Build(MenuContext& ioContext);
};
