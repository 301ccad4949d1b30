#pragma once

#include <vector>

class Button;
class GameObject;
class LanguageSpawner;
class UIPanelSplash;

// The four panels of the first start, in the order they are shown: welcome (with the language row), the two
// tasks, what is recorded and where it goes, and the participant-ID entry.
class SplashPanels
{
public:
    struct Parts
    {
        UIPanelSplash* Welcome = nullptr;
        UIPanelSplash* Tasks = nullptr;
        UIPanelSplash* YourData = nullptr;
        UIPanelSplash* ParticipantID = nullptr;
        // "Next" on the first three panels, "Check" on the last.
        Button* WelcomeNext = nullptr;
        Button* TasksNext = nullptr;
        Button* YourDataNext = nullptr;
        Button* Check = nullptr;
        LanguageSpawner* Languages = nullptr;
        // "Back" on the panels after the first.
        std::vector<Button*> Backs;
    };

    static Parts Build(GameObject& ioContainer);
};
