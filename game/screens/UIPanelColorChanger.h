#pragma once

#include "UIPanel.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/common/UIGradientColor.h"
#include "game/common/UIGradientColorDisplay.h"

#include <utility>
#include <vector>

// Gives a set of gradients one colour pair each time the panel on its own object opens.
class UIPanelColorChanger : public Component
{
public:
    // Set up before the object is created (template code), as the editor would.
    void SetGradientColorDisplays(std::vector<Handle<UIGradientColorDisplay>> inDisplays)
    {
        _gradientColorDisplays = std::move(inDisplays);
    }
    void SetGradientColor(const UIGradientColor* inColor) { _gradientColor = inColor; }

protected:
    void Awake() override;
    void Start() override;

private:
    void ChangeColor();

    std::vector<Handle<UIGradientColorDisplay>> _gradientColorDisplays;
    const UIGradientColor* _gradientColor = nullptr;
    Handle<UIPanel> _uiPanel;
};
