#pragma once

#include "UIPanel.h"

#include "engine/core/Handle.h"

#include <vector>

// Closing every panel of a list but one; an object hidden while a panel shows.
class UIPanelUtils
{
public:
    // Closes, in array order, every open panel of the list that is not on inException's object.
    static void DisableAllPanels(const std::vector<Handle<UIPanel>>& inPanelArray,
                                 const UIPanel* inException);
    // Closes the others, then opens inPanel unless it is open already (so its fade-in is not played again).
    // inPanel need not be in the list.
    static void ShowThisAsOnlyPanel(UIPanel* inPanel, const std::vector<Handle<UIPanel>>& inPanelArray);
    // inObject goes inactive when ioPanel opens and active again when it closes; none: nothing is hidden.
    static void HideWhileOpen(UIPanel& ioPanel, GameObject* inObject);
};
