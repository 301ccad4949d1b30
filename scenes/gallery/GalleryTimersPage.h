#pragma once

class GameObject;

// The gallery's timer page: a timer that drains a bar and starts over, two stopwatches (seconds, and minutes
// and seconds) and the preparation countdown with its skip button, each with its own buttons.
class GalleryTimersPage
{
public:
    static constexpr const char* NAME = "Timers Page";
    static constexpr float TIMER_SECONDS = 10.0f;
    static constexpr float COUNTDOWN_SECONDS = 10.0f;

    static GameObject& Build(GameObject& ioCanvas);
};
