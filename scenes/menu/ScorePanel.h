#pragma once

class UIPanel;
struct MenuContext;

// The score panel shared by the tasks, over the task panels: a card with the diamonds earned, the
// highscore, the false words of a memory list answer, "Home" and "Continue". Built after the task panels, which
// find it by NAME when a round ends and open it with UIPanelScore::SetClosingTask(their name) (the shipped
// tasks: SetCloseMode) and OnOpenedScore. "Continue" runs that task's
// TaskModule::ContinueAfterScore, "Home" leaves that task's panel as its return button does.
class ScorePanel
{
public:
    static constexpr const char* NAME = "Score";

    static UIPanel* Build(MenuContext& ioContext);
};
