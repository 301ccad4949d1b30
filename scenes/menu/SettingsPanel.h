#pragma once

class UIPanel;
struct MenuContext;

// The Settings panel One of the main panels of the bottom bar.
class SettingsPanel
{
public:
    static UIPanel* Build(MenuContext& ioContext);
};
