#pragma once

class AccelerometerCamera;
class Camera;
class CardSpawner;
class Countdown;
class GameObject;
class GridGenerator;
class MatchingLevelSelector;
class MatchingManager;
class MatchingManagerEventHooks;
class Scene;
class Stopwatch;
class TurnsCounter;

// The matching round's parts: in the world, a camera looking straight down (on a rig, so that its tilt turns
// it about its own level pose) over the board whose grid keeps the screen's header, the round's top row and
// the countdown free; on the screen, the turns, the play time and the preparation countdown with its skip
// button. Every reference is set before any creation step runs (build inside the scene's batch).
struct MatchingBoard
{
    Camera* BoardCamera = nullptr;
    AccelerometerCamera* Tilt = nullptr;
    GridGenerator* Grid = nullptr;
    CardSpawner* Spawner = nullptr;
    MatchingManager* Manager = nullptr;
    MatchingManagerEventHooks* Hooks = nullptr;
    TurnsCounter* Turns = nullptr;
    Stopwatch* PlayStopwatch = nullptr;
    Countdown* PreparationCountdown = nullptr;
};

class MatchingBoardBuilder
{
public:
    static constexpr const char* CAMERA_RIG = "Matching Camera Rig";
    static constexpr const char* CAMERA = "Matching Camera";
    static constexpr const char* BOARD = "Matching Board";
    static constexpr float CAMERA_HEIGHT = 10.0f;
    // Where the board may lie, from the top and bottom edges of the screen's safe area: under the header, the
    // panel's title and the round's top row; above the countdown. A taller screen gives the board the height.
    static constexpr float BOARD_TOP = 730.0f;
    static constexpr float BOARD_BOTTOM = 300.0f;
    static constexpr float BOARD_SIDE = 56.0f;
    // The row of the turns and the play time, from the top of inHud (the rows above it are the panel's: its
    // buttons, then its title).
    static constexpr float STATS_ROW_Y = 300.0f;
    static constexpr float STATS_ROW_HEIGHT = 110.0f;

    // The displays are made under inHud, an element as wide as the screen that starts under the header and
    // reaches the bottom of the screen; the selector gives the preparation time of the chosen level. The
    // countdown shows only while the board waits face up.
    static MatchingBoard Build(Scene& inScene, GameObject& inHud, MatchingLevelSelector* inLevelSelector);
};
