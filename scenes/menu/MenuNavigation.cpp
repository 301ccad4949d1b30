/*
 * Switches between panels and starts tasks by name; the parts it works on are held through handles
 * and tested before use, so a call skips one that is not there.
 */
#include "MenuNavigation.h"

#include "game/screens/UIPanelUtils.h"

void MenuNavigation::ShowOnly(UIPanel* inPanel)
{
    if (inPanel != nullptr)
    {
        UIPanelUtils::ShowThisAsOnlyPanel(inPanel, _mainPanels);
    }
}

void MenuNavigation::ShowBottomBar(bool inShown)
{
    if (GameObject* bar = _bottomBar.Get())
    {
        bar->SetActive(inShown);
    }
}

void MenuNavigation::ReturnHome()
{
    ShowOnly(_homePanel.Get());
    ShowBottomBar(true);
}

void MenuNavigation::PlayTask(const std::string& inTask)
{
    // The panel is shown before the round starts, so listeners of the play event work on a panel
    // that is already up.
    ShowOnly(TaskPanel(inTask));
    ShowBottomBar(false);
    StartRound(inTask);
}

void MenuNavigation::StartRound(const std::string& inTask)
{
    // Looked up with find and not with [], which would add an empty event for an unknown name.
    if (const auto event = _onTaskPlay.find(inTask); event != _onTaskPlay.end())
    {
        event->second.Invoke();
    }
}

UIPanel* MenuNavigation::TaskPanel(const std::string& inTask) const
{
    const auto panel = _taskPanels.find(inTask);
    return panel != _taskPanels.end() ? panel->second.Get() : nullptr;
}

void MenuNavigation::Pause()
{
    if (_timeManager)
    {
        _timeManager->PauseGame();
    }
    if (_pausedPanel)
    {
        _pausedPanel->Open();
    }
}

void MenuNavigation::Resume()
{
    if (_pausedPanel)
    {
        _pausedPanel->Close();
    }
    if (_timeManager)
    {
        _timeManager->ResumeGame();
    }
}
