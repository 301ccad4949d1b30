#pragma once

class Button;
class GameReturnButton;
class GameObject;
struct MenuContext;

// The top row of a task panel: a return button that asks before leaving the round, and a pause button that
// opens the menu's pause panel; the back key does what the return button does (without asking behind the
// task's tutorial).
class TaskTopBar
{
public:
    static constexpr float ROW_Y = 24.0f;
    // Wide enough for the longest label ("இடைநிறுத்து") at nearly its full size; the task's title takes a row
    // of its own under them.
    static constexpr float BUTTON_WIDTH = 380.0f;
    static constexpr float LABEL_PADDING = 14.0f;
    static constexpr float TITLE_ROW_Y = ROW_Y + 136.0f;
    static constexpr float BUTTON_HEIGHT = 120.0f;

    struct Parts
    {
        Button* Back = nullptr;
        // On the return button; the panel adds what leaving the round undoes.
        GameReturnButton* Return = nullptr;
        Button* Pause = nullptr;
    };

    // Both buttons go into inRoot ("Back" and "Pause"), labelled with the texts of those ids.
    static Parts Create(MenuContext& ioContext, GameObject& ioRoot, const char* inBackTextId,
                        const char* inPauseTextId);
};
