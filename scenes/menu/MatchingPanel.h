#pragma once

class UIPanel;
struct MenuContext;

// The card matching task's panel: the return and pause buttons, the turns and the play time, the board under
// its tilting camera and the preparation countdown. It opens from Home through MenuNavigation::PlayMatching,
// whose OnMatchingPlay starts the board; a won board opens the score panel in matching mode, and its
// "Continue" starts the next board. Built after Home, whose level strip hands the chosen level to the round.
class MatchingPanel
{
public:
    static constexpr const char* NAME = "Matching";

    static UIPanel* Build(MenuContext& ioContext);
};
