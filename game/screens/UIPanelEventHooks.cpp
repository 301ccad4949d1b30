/*
 * Passes the panel's two events on to this component's own scene events, from Start until
 * OnDestroy.
 */
#include "UIPanelEventHooks.h"

#include "engine/core/GameObject.h"

void UIPanelEventHooks::Awake()
{
    _panel = GetGameObject().GetComponent<UIPanel>();
}

void UIPanelEventHooks::Start()
{
    if (_panel)
    {
        _panel->OnPanelOpened.AddListener(this, &UIPanelEventHooks::RaiseOpened);
        _panel->OnPanelClosed.AddListener(this, &UIPanelEventHooks::RaiseClosed);
    }
}

void UIPanelEventHooks::OnDestroy()
{
    // The panel may have been destroyed before this component, so the handle is tested again.
    if (_panel)
    {
        _panel->OnPanelOpened.RemoveListener(this, &UIPanelEventHooks::RaiseOpened);
        _panel->OnPanelClosed.RemoveListener(this, &UIPanelEventHooks::RaiseClosed);
    }
}
