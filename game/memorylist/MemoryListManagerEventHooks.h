#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

class MemoryListManager;

// Relays the stage events of the memory list manager on the same object to events wired in the scene.
class MemoryListManagerEventHooks : public Component
{
public:
    SceneEvent<>& OnRoundStartedHook() { return _onRoundStarted; }
    SceneEvent<>& OnFinishedDisplayingWordsHook() { return _onFinishedDisplayingWords; }
    SceneEvent<>& OnAnsweredHook() { return _onAnswered; }

protected:
    void Awake() override;
    void Start() override;

private:
    SceneEvent<> _onRoundStarted;
    SceneEvent<> _onFinishedDisplayingWords;
    SceneEvent<> _onAnswered;
    Handle<MemoryListManager> _memoryListManager;
};
