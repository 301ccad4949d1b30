#pragma once

class UIPanel;
struct MenuContext;

// The small panel over a paused task: "Paused" and the "Resume" button, which lets game time run again. It
// fades on real time, since game time stands still while it shows.
class PausedPanel
{
public:
    static UIPanel* Build(MenuContext& ioContext);
};
