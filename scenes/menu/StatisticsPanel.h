#pragma once

class UIPanel;
struct MenuContext;

// The Statistics panel One of the main panels of the bottom bar.
class StatisticsPanel
{
public:
    static UIPanel* Build(MenuContext& ioContext);
};
