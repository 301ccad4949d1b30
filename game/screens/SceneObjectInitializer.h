#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <utility>
#include <vector>

// Switches a list of scene objects on (or off) when the scene is created, in list order.
class SceneObjectInitializer : public Component
{
public:
    // Set up before the object is created (template code), as the editor would.
    void SetObjects(std::vector<Handle<GameObject>> inObjects) { _objects = std::move(inObjects); }
    void SetMakeActive(bool inSetActive) { _setActive = inSetActive; }

protected:
    void Awake() override;

private:
    bool _setActive = true;
    std::vector<Handle<GameObject>> _objects;
};
