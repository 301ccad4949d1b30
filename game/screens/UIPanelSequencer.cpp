/*
 * Steps through a list of panels, with _currentIndex as the position. ShowNextPanel announces the
 * approaching end and moves forward, ShowPreviousPanel moves back, and the back key triggers the
 * latter. Both close the open panel themselves, then give the one to show to UIPanelUtils.
 */
#include "UIPanelSequencer.h"

#include "PopupManager.h"
#include "UIPanelUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"

void UIPanelSequencer::Start()
{
    UIPanel* first = GetFirstPanel();
    if (_startEnabled && first != nullptr && !first->Opened())
    {
        first->OnOpened();
    }
}

// Null for an index past the end and for a panel that no longer exists.
UIPanel* UIPanelSequencer::PanelAt(std::size_t inIndex) const
{
    return inIndex < _uiPanels.size() ? _uiPanels[inIndex].Get() : nullptr;
}

UIPanel* UIPanelSequencer::GetFirstPanel() const
{
    return PanelAt(0);
}

UIPanel* UIPanelSequencer::GetCurrentPanel() const
{
    return PanelAt(_currentIndex);
}

UIPanel* UIPanelSequencer::GetLastPanel() const
{
    return _uiPanels.empty() ? nullptr : PanelAt(_uiPanels.size() - 1);
}

UIPanel* UIPanelSequencer::GetNextPanel() const
{
    // With 3 panels, index 1 gives the panel at 2, and index 2 gives that same panel again.
    return _currentIndex + 1 < _uiPanels.size() ? PanelAt(_currentIndex + 1) : GetCurrentPanel();
}

void UIPanelSequencer::ShowNextPanel()
{
    if (_uiPanels.empty())
    {
        Log::Error(GetGameObject().Name() + " has no panels to show");
        return;
    }
    // Positions, not panels, decide: a destroyed panel must not pass for the last one.
    const bool currentIsLast = _currentIndex + 1 >= _uiPanels.size();
    // With 3 panels, index 0 raises nothing, index 1 raises _onSecondLastPanel since 1 + 2 == 3,
    // and index 2 raises both events and stays where it is.
    const bool nextIsLast = currentIsLast || _currentIndex + 2 == _uiPanels.size();
    if (nextIsLast)
    {
        _onSecondLastPanel.Invoke();
    }
    if (currentIsLast)
    {
        _onLastPanel.Invoke();
        return;
    }
    UIPanel* current = GetCurrentPanel();
    if (current != nullptr && current->Opened())
    {
        current->OnClosed();
    }
    UIPanelUtils::ShowThisAsOnlyPanel(GetNextPanel(), _uiPanels);
    // Moved only after the call above, because GetNextPanel counts from the old index.
    ++_currentIndex;
}

void UIPanelSequencer::ShowPreviousPanel()
{
    if (_currentIndex == 0 || _currentIndex >= _uiPanels.size())
    {
        return;
    }
    UIPanel* current = GetCurrentPanel();
    if (current != nullptr && current->Opened())
    {
        current->OnClosed();
    }
    // Moved first here, so that GetCurrentPanel gives the previous panel.
    --_currentIndex;
    UIPanelUtils::ShowThisAsOnlyPanel(GetCurrentPanel(), _uiPanels);
}

void UIPanelSequencer::Update()
{
    if (Input::BackPressedThisFrame() && !PopupManager::IsActive())
    {
        ShowPreviousPanel();
    }
}
