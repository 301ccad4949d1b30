#pragma once

class UIPanel;
struct MenuContext;

// The Home panel: the two game mode buttons, the matching board's level strip and the exit button. It is the
// menu panel of ExitGame and opens when the scene starts.
class HomePanel
{
public:
    static UIPanel* Build(MenuContext& ioContext);
};
