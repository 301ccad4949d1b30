/*
 * Opens and closes panels by calling their OnOpened and OnClosed directly, passing over those
 * already in the wanted state, and ties an object's visibility to a panel through listeners.
 */
#include "UIPanelUtils.h"

#include "engine/core/GameObject.h"

void UIPanelUtils::DisableAllPanels(const std::vector<Handle<UIPanel>>& inPanelArray,
                                    const UIPanel* inException)
{
    // Compared by object, not by component, so a second panel on the exception's object stays open
    // too.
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

void UIPanelUtils::HideWhileOpen(UIPanel& ioPanel, GameObject* inObject)
{
    // Builds the listener for either event; each holds its own handle and does nothing when that
    // is empty.
    const auto setShown = [object = Handle<GameObject>(inObject)](bool inShown)
    {
        return [object, inShown]
        {
            if (object)
            {
                object->SetActive(inShown);
            }
        };
    };
    ioPanel.OnPanelOpened.AddListener(setShown(false));
    ioPanel.OnPanelClosed.AddListener(setShown(true));
}
