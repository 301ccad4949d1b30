/*
 * Brings the listed panels to the wanted state once, in list order.
 */
#include "UIPanelInitializer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void UIPanelInitializer::Start()
{
    for (const Handle<UIPanel>& handle : _panels)
    {
        UIPanel* panel = handle.Get();
        if (panel == nullptr)
        {
            continue;
        }
        // On an inactive object OnOpened would change nothing yet still raise its event, so the
        // panel is skipped.
        if (!panel->GetGameObject().ActiveInHierarchy())
        {
            Log::Warning(panel->GetGameObject().Name() + " is inactive, can't be initialized");
            continue;
        }
        // A panel already in the wanted state is left alone, so its event is not raised again.
        if (_open && !panel->Opened())
        {
            panel->OnOpened();
        }
        else if (!_open && panel->Opened())
        {
            panel->OnClosed();
        }
    }
}
