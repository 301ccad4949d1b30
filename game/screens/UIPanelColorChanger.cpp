/*
 * Recolours the listed gradients when the panel on the same object raises OnPanelOpened.
 */
#include "UIPanelColorChanger.h"

#include "engine/core/GameObject.h"

void UIPanelColorChanger::Awake()
{
    _uiPanel = GetGameObject().GetComponent<UIPanel>();
}

void UIPanelColorChanger::Start()
{
    if (_uiPanel)
    {
        // Listening begins in Start, so an opening raised before then brings no recolouring.
        _uiPanel->OnPanelOpened.AddListener(this, &UIPanelColorChanger::ChangeColor);
    }
}

void UIPanelColorChanger::ChangeColor()
{
    for (const Handle<UIGradientColorDisplay>& display : _gradientColorDisplays)
    {
        if (display)
        {
            display->SetNewColors(_gradientColor);
        }
    }
}
