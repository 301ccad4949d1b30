#pragma once

class UIPanel;
struct MenuContext;

// The Profile panel, one of the main panels of the bottom bar: in a scrolling column, the player's entries
// (name, age, country, participant ID, gender), the progress with its reset, the data card (send data with
// the menu's DataRetryer, invite, reset profile) and the study card (link, platform badge, versions).
class ProfilePanel
{
public:
    static UIPanel* Build(MenuContext& ioContext);
};
