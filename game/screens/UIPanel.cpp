/*
 * Keeps a panel's open state, fade and input in step. Open, Close and Toggle choose by the state
 * and go through the virtual OnOpened and OnClosed, which call EnablePanel and then raise the
 * event.
 */
#include "UIPanel.h"

#include "engine/core/GameObject.h"

void UIPanel::Awake()
{
    _canvasGroup = GetGameObject().GetComponent<CanvasGroup>();
}

void UIPanel::Open()
{
    if (!_opened)
    {
        OnOpened();
    }
}

void UIPanel::Close()
{
    if (_opened)
    {
        OnClosed();
    }
}

void UIPanel::Toggle()
{
    if (_opened)
    {
        OnClosed();
    }
    else
    {
        OnOpened();
    }
}

void UIPanel::OnOpened()
{
    // Done before the event, so on an active object listeners already see Opened() as true.
    EnablePanel(true);
    OnPanelOpened.Invoke();
}

void UIPanel::OnClosed()
{
    EnablePanel(false);
    OnPanelClosed.Invoke();
}

void UIPanel::EnablePanel(bool inIsEnabled)
{
    // Returning before _opened changes lets a later Open try again once the object is active.
    if (!GetGameObject().ActiveInHierarchy())
    {
        return;
    }
    // Both are set-up faults of the scene when missing; the rest of the step still runs.
    if (_uiAnimator)
    {
        if (inIsEnabled)
        {
            _uiAnimator->FadeIn();
        }
        else
        {
            _uiAnimator->FadeOut();
        }
    }
    if (_canvasGroup)
    {
        _canvasGroup->BlocksRaycasts = inIsEnabled;
        _canvasGroup->Interactable = inIsEnabled;
    }
    _opened = inIsEnabled;
}
