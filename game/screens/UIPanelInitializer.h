#pragma once

#include "UIPanel.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <utility>
#include <vector>

// Opens (or closes) a set of panels when it first becomes active, so a scene starts with the right screens.
class UIPanelInitializer : public Component
{
public:
    // Set up before the object is created (template code), as the editor would.
    void SetPanels(std::vector<Handle<UIPanel>> inPanels) { _panels = std::move(inPanels); }
    void SetOpen(bool inOpen) { _open = inOpen; }

protected:
    void Start() override;

private:
    bool _open = true;
    std::vector<Handle<UIPanel>> _panels;
};
