#pragma once

class LevelUpCelebration;
struct MenuContext;

// The full-screen moment of a new level over whatever shows: a burst of colour, "Level up!", the new level
// and its fanfare. A tap anywhere closes it; it closes by itself a little later.
class LevelUpPanel
{
public:
    static LevelUpCelebration* Build(MenuContext& ioContext);
};
