#pragma once

#include "GameModeSelectorButton.h"

#include "engine/core/Handle.h"

#include <vector>

// The game mode buttons of one screen, of which one at most is focused: focusing one defocuses the rest, so a
// screen with any number of tasks wires them once instead of pair by pair.
class GameModeSelectorGroup
{
public:
    explicit GameModeSelectorGroup(const std::vector<GameModeSelectorButton*>& inButtons);

    // Leaves none focused (the screen closing).
    void DefocusAll() const;

private:
    std::vector<Handle<GameModeSelectorButton>> _buttons;
};
