#include "UIPanelUtils.h"

#include "engine/core/GameObject.h"

void UIPanelUtils::DisableAllPanels(const std::vector<Handle<UIPanel>>& inPanelArray,
                                    const UIPanel* inException)
{
    const GameObject* exception = inException != nullptr ? &inException->GetGameObject() : nullptr;
    for (const Handle<UIPanel>& handle : inPanelArray)
    {
        UIPanel* panel = handle.Get();
        if (panel != nullptr && &panel->GetGameObject() != exception && panel->Opened())
        {
            panel->OnClosed();
        }
    }
}

void UIPanelUtils::ShowThisAsOnlyPanel(UIPanel* inPanel, const std::vector<Handle<UIPanel>>& inPanelArray)
{
    DisableAllPanels(inPanelArray, inPanel);
    if (inPanel != nullptr && !inPanel->Opened())
    {
        inPanel->OnOpened();
    }
}
