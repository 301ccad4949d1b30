#pragma once

class UIPanel;
struct MenuContext;

// The card matching task's panel: the return and pause buttons, the turns and the time, the board and the
// preparation countdown. It opens from Home through MenuNavigation::PlayMatching, whose OnMatchingPlay starts
// the board.
class MatchingPanel
{
public:
    static UIPanel* Build(MenuContext& ioContext);
};
