#pragma once

class UIPanel;
struct MenuContext;

// The memory list task's panel: the return and pause buttons, the word stage and the answer stage. It opens
// from Home through MenuNavigation::PlayMemoryList, whose OnMemoryListPlay starts the round.
class MemoryListPanel
{
public:
    static UIPanel* Build(MenuContext& ioContext);
};
