#include "MemoryListManagerEventHooks.h"

#include "MemoryListManager.h"

#include "engine/core/GameObject.h"

void MemoryListManagerEventHooks::Awake()
{
    _memoryListManager = GetGameObject().GetComponent<MemoryListManager>();
}

void MemoryListManagerEventHooks::Start()
{
    if (!_memoryListManager)
    {
        return;
    }
    // The hooks live on the manager's own object, so they never outlive it and are never removed.
    _memoryListManager->OnRoundStarted.AddListener([this] { _onRoundStarted.Invoke(); });
    _memoryListManager->OnFinishedDisplayingWords.AddListener([this] { _onFinishedDisplayingWords.Invoke(); });
    _memoryListManager->OnAnswered.AddListener([this] { _onAnswered.Invoke(); });
}
