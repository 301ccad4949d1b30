#pragma once

class UIPanel;
struct MenuContext;

// The Profile panel One of the main panels of the bottom bar.
class ProfilePanel
{
public:
    static UIPanel* Build(MenuContext& ioContext);
};
