#pragma once

#include "UIPanel.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

// Relays the opening and closing of the panel on its own object to listeners wired in the scene.
class UIPanelEventHooks : public Component
{
public:
    SceneEvent<> OnOpened;
    SceneEvent<> OnClosed;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RaiseOpened() { OnOpened.Invoke(); }
    void RaiseClosed() { OnClosed.Invoke(); }

    Handle<UIPanel> _panel;
};
