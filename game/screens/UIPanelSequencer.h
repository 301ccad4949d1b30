#pragma once

#include "UIPanel.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <utility>
#include <vector>

// Walks through a list of panels, one open at a time (the splash screens): forward, and back a panel with
// ShowPreviousPanel or the back key. Reaching the end raises its events on every further step and changes
// nothing else.
class UIPanelSequencer : public Component
{
public:
    // The panels are nullptr while the list is empty, which is a set-up fault.
    UIPanel* GetFirstPanel() const;
    UIPanel* GetCurrentPanel() const;
    UIPanel* GetLastPanel() const;
    // The panel after the current one, or the current one when it is the last.
    UIPanel* GetNextPanel() const;

    void ShowNextPanel();
    // The panel before the current one; nothing on the first.
    void ShowPreviousPanel();
    std::size_t CurrentIndex() const { return _currentIndex; }
    std::size_t PanelCount() const { return _uiPanels.size(); }

    // Raised when the next panel is the last one (also when the current one is the last already).
    SceneEvent<>& OnSecondLastPanel() { return _onSecondLastPanel; }
    // Raised by a step from the last panel; the sequencer stays there.
    SceneEvent<>& OnLastPanel() { return _onLastPanel; }

    // Set up before the object is created (template code), as the editor would.
    void SetPanels(std::vector<Handle<UIPanel>> inPanels) { _uiPanels = std::move(inPanels); }
    void SetStartEnabled(bool inStartEnabled) { _startEnabled = inStartEnabled; }

protected:
    void Start() override;
    // The back key goes back a panel while no popup asks something.
    void Update() override;

private:
    UIPanel* PanelAt(std::size_t inIndex) const;

    bool _startEnabled = true;
    std::vector<Handle<UIPanel>> _uiPanels;
    SceneEvent<> _onSecondLastPanel;
    SceneEvent<> _onLastPanel;
    std::size_t _currentIndex = 0;
};
