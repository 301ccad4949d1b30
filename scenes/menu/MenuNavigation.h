#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/screens/TimeManager.h"
#include "game/screens/UIPanel.h"

#include <map>
#include <string>
#include <vector>

// The menu's wiring between panels: one main panel shown at a time, the bottom bar hidden while a task runs,
// and the registered tasks (TaskModules) started from Home by their names. Buttons and scene events of the
// panels call it.
class MenuNavigation : public Component
{
public:
    // Closes every other panel of the list and opens this one.
    void ShowOnly(UIPanel* inPanel);
    void ShowBottomBar(bool inShown);
    // Home as the only panel, with the bottom bar (leaving a task).
    void ReturnHome();
    // The task's panel as the only panel, the bottom bar hidden, then its round (StartRound).
    void PlayTask(const std::string& inTask);
    // Raises the task's play event: its panel starts a round. The score panel's "Continue" does this too.
    void StartRound(const std::string& inTask);

    // Game time stops (TimeManager) and the paused panel opens over the task; Resume closes it and lets game
    // time run again. The pause buttons of the task panels call Pause.
    void Pause();
    void Resume();

    // Raised by StartRound; the task's panel starts its round from here.
    Event<>& OnTaskPlay(const std::string& inTask) { return _onTaskPlay[inTask]; }

    std::vector<Handle<UIPanel>>& MainPanels() { return _mainPanels; }
    UIPanel* HomePanel() const { return _homePanel.Get(); }
    // The panel registered for the task; nullptr for a name without one.
    UIPanel* TaskPanel(const std::string& inTask) const;
    GameObject* BottomBar() const { return _bottomBar.Get(); }

    // Set up while the scene is built.
    void SetHomePanel(UIPanel* inPanel) { _homePanel = inPanel; }
    void SetTaskPanel(const std::string& inTask, UIPanel* inPanel) { _taskPanels[inTask] = inPanel; }
    void SetBottomBar(GameObject* inBottomBar) { _bottomBar = inBottomBar; }
    void SetPausedPanel(UIPanel* inPanel) { _pausedPanel = inPanel; }
    void SetTimeManager(TimeManager* inTimeManager) { _timeManager = inTimeManager; }

private:
    std::vector<Handle<UIPanel>> _mainPanels;
    Handle<UIPanel> _homePanel;
    std::map<std::string, Handle<UIPanel>> _taskPanels;
    Handle<GameObject> _bottomBar;
    Handle<UIPanel> _pausedPanel;
    Handle<TimeManager> _timeManager;
    std::map<std::string, Event<>> _onTaskPlay;
};
