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

void MenuNavigation::PlayMemoryList()
{
    PlayTask(_memoryListPanel.Get(), _onMemoryListPlay);
}

void MenuNavigation::PlayMatching()
{
    PlayTask(_matchingPanel.Get(), _onMatchingPlay);
}

void MenuNavigation::PlayTask(UIPanel* inPanel, Event<>& inStartEvent)
{
    ShowOnly(inPanel);
    ShowBottomBar(false);
    inStartEvent.Invoke();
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
