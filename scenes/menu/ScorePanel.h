#pragma once

class UIPanel;
struct MenuContext;

// The score panel shared by both tasks, over the task panels: a card with the diamonds earned, the
// highscore, the false words of a memory list answer and "Continue". Built after the task panels: it opens
// on the memory list's answered event and, closed in memory list mode, starts the next list. The matching
// panel opens it with UIPanelScore::SetCloseMode(true) and OnOpenedScore(false) and listens to
// OnMatchingClosed.
class ScorePanel
{
public:
    static constexpr const char* NAME = "Score";

    static UIPanel* Build(MenuContext& ioContext);
};
