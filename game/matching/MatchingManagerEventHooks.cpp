/*
 * Subscribes one raise method to each of the manager's five events in Start and removes the same
 * five in OnDestroy, so a round event travels from the manager's Action through the raise method
 * to the scene event. Awake must find the manager on the same object first, because Start and
 * OnDestroy both reach it through that handle.
 */
#include "MatchingManagerEventHooks.h"

#include "MatchingManager.h"

#include "game/common/DebugUtils.h"

#include "engine/core/GameObject.h"

void MatchingManagerEventHooks::Awake()
{
    _matchingManager = GetGameObject().GetComponent<MatchingManager>();
    DebugUtils::CheckAssign(_matchingManager, "_matchingManager");
}

void MatchingManagerEventHooks::Start()
{
    if (MatchingManager* manager = _matchingManager.Get())
    {
        manager->OnMatchingStarted.AddListener(this, &MatchingManagerEventHooks::RaiseMatchingStarted);
        manager->OnAllCardsPaired.AddListener(this, &MatchingManagerEventHooks::RaiseAllCardsPaired);
        manager->OnCardsPaired.AddListener(this, &MatchingManagerEventHooks::RaiseCardsPaired);
        manager->OnAllCardsPrepared.AddListener(this, &MatchingManagerEventHooks::RaiseAllCardsPrepared);
        manager->OnWrongCardsPaired.AddListener(this, &MatchingManagerEventHooks::RaiseWrongCardsPaired);
    }
}

void MatchingManagerEventHooks::OnDestroy()
{
    // The handle is asked again because the manager may already be gone at this point; then there
    // is nothing left to remove from.
    if (MatchingManager* manager = _matchingManager.Get())
    {
        manager->OnMatchingStarted.RemoveListener(this, &MatchingManagerEventHooks::RaiseMatchingStarted);
        manager->OnAllCardsPaired.RemoveListener(this, &MatchingManagerEventHooks::RaiseAllCardsPaired);
        manager->OnCardsPaired.RemoveListener(this, &MatchingManagerEventHooks::RaiseCardsPaired);
        manager->OnAllCardsPrepared.RemoveListener(this, &MatchingManagerEventHooks::RaiseAllCardsPrepared);
        manager->OnWrongCardsPaired.RemoveListener(this, &MatchingManagerEventHooks::RaiseWrongCardsPaired);
    }
}
