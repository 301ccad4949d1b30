#pragma once

class GameModeSelectorButton;
class GameObject;
class MatchingLevelSelector;
struct MenuContext;

// The matching board's grid size label and level strip on Home, under the card matching button: the chosen
// size in large type, then one button per level ("2x2", "3x2", ...) on its colour pair, with a lock on the
// levels still to buy. ioArea is the box Home keeps for it (MenuLayout::CARD_WIDTH wide, HEIGHT high).
class LevelStrip
{
public:
    static constexpr float HEIGHT = 360.0f;
    static constexpr const char* GRID_SIZE = "GridSize";
    static constexpr const char* LEVELS = "Levels";

    // Builds the strip and leaves its selector in the context for the matching panel, which hands it the
    // matching manager.
    static void Build(MenuContext& ioContext, GameObject& ioArea);
    // Home's card matching mode button, beside the area, by its name.
    static constexpr const char* MATCHING_MODE_BUTTON = "CardMatching";

    // The strip alone; the size label swells on a new choice only while inMatchingMode is focused. The
    // selector's manager is set by the caller.
    static MatchingLevelSelector* BuildSelector(GameObject& ioArea, GameModeSelectorButton* inMatchingMode);
};
