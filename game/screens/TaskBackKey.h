#pragma once

#include "GameReturnButton.h"
#include "UIPanel.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// The phone's back key in a task: behind the task's tutorial it goes straight back Home (the tutorial is
// withdrawn and the task left), in the task itself it asks first, as the return button does. Nothing happens
// while a popup asks something or the task's panel is closed.
class TaskBackKey : public Component
{
public:
    // Set up before the object is created (template code), as the editor would.
    void SetParts(UIPanel* inTaskPanel, GameReturnButton* inReturnButton)
    {
        _taskPanel = inTaskPanel;
        _returnButton = inReturnButton;
    }

protected:
    void Update() override;

private:
    Handle<UIPanel> _taskPanel;
    Handle<GameReturnButton> _returnButton;
};
