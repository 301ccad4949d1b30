#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/screens/TimeManager.h"
#include "game/screens/UIPanel.h"

#include <vector>

// The menu's wiring between panels: one main panel shown at a time, the bottom bar hidden while a task runs,
// and the two tasks started from Home. Buttons and scene events of the panels call it.
class MenuNavigation : public Component
{
public:
    // Closes every other panel of the list and opens this one.
    void ShowOnly(UIPanel* inPanel);
    void ShowBottomBar(bool inShown);
    // Home as the only panel, with the bottom bar (leaving a task).
    void ReturnHome();
    // The task's panel as the only panel, the bottom bar hidden, then the task's start event.
    void PlayMemoryList();
    void PlayMatching();

    // Game time stops (TimeManager) and the paused panel opens over the task; Resume closes it and lets game
    // time run again. The pause buttons of the task panels call Pause.
    void Pause();
    void Resume();

    // Raised by PlayMemoryList and PlayMatching once the task's panel shows; the task panels start their
    // rounds from here.
    Event<>& OnMemoryListPlay() { return _onMemoryListPlay; }
    Event<>& OnMatchingPlay() { return _onMatchingPlay; }

    std::vector<Handle<UIPanel>>& MainPanels() { return _mainPanels; }
    UIPanel* HomePanel() const { return _homePanel.Get(); }
    UIPanel* MemoryListPanel() const { return _memoryListPanel.Get(); }
    UIPanel* MatchingPanel() const { return _matchingPanel.Get(); }
    GameObject* BottomBar() const { return _bottomBar.Get(); }

    // Set up while the scene is built.
    void SetHomePanel(UIPanel* inPanel) { _homePanel = inPanel; }
    void SetMemoryListPanel(UIPanel* inPanel) { _memoryListPanel = inPanel; }
    void SetMatchingPanel(UIPanel* inPanel) { _matchingPanel = inPanel; }
    void SetBottomBar(GameObject* inBottomBar) { _bottomBar = inBottomBar; }
    void SetPausedPanel(UIPanel* inPanel) { _pausedPanel = inPanel; }
    void SetTimeManager(TimeManager* inTimeManager) { _timeManager = inTimeManager; }

private:
    void PlayTask(UIPanel* inPanel, Event<>& inStartEvent);

    std::vector<Handle<UIPanel>> _mainPanels;
    Handle<UIPanel> _homePanel;
    Handle<UIPanel> _memoryListPanel;
    Handle<UIPanel> _matchingPanel;
    Handle<GameObject> _bottomBar;
    Handle<UIPanel> _pausedPanel;
    Handle<TimeManager> _timeManager;
    Event<> _onMemoryListPlay;
    Event<> _onMatchingPlay;
};
