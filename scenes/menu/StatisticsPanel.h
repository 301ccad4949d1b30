#pragma once

class UIPanel;
struct MenuContext;

// The Statistics panel, one of the main panels of the bottom bar: a card per task with its average accuracy
// over a coloured graph of the last ten results and its average time, and a card with the two memory list
// settings (words per list, seconds per word).
class StatisticsPanel
{
public:
    static UIPanel* Build(MenuContext& ioContext);
};
