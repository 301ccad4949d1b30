#pragma once

class GameObject;
struct MenuContext;

// The matching board's grid size label and level strip on Home, under the card matching button. ioArea is
// the box Home keeps for it (MenuLayout::CARD_WIDTH wide, LevelStrip::HEIGHT high).
class LevelStrip
{
public:
    static constexpr float HEIGHT = 360.0f;

    static void Build(MenuContext& ioContext, GameObject& ioArea);
};
