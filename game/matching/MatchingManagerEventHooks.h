/*
 * Mirrors the manager's five round events as scene events: listeners attach through the public
 * accessors, and the private raise methods pass a manager event on without arguments. The raise
 * methods are named members so that the same ones can be removed again.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

class MatchingManager;

// Relays the round's events of the manager on its own object to listeners wired in the scene (panels,
// sounds, the score screen).
class MatchingManagerEventHooks : public Component
{
public:
    // Returned by reference, so a listener is added to the member itself and not to a copy.
    SceneEvent<>& OnMatchingStartedEvent() { return _onMatchingStarted; }
    SceneEvent<>& OnAllCardsPairedEvent() { return _onAllCardsPaired; }
    SceneEvent<>& OnCardsPairedEvent() { return _onCardsPaired; }
    SceneEvent<>& OnWrongCardsPairedEvent() { return _onWrongCardsPaired; }
    SceneEvent<>& OnAllCardsPreparedEvent() { return _onAllCardsPrepared; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RaiseMatchingStarted() { _onMatchingStarted.Invoke(); }
    void RaiseAllCardsPaired() { _onAllCardsPaired.Invoke(); }
    void RaiseCardsPaired() { _onCardsPaired.Invoke(); }
    void RaiseAllCardsPrepared() { _onAllCardsPrepared.Invoke(); }
    void RaiseWrongCardsPaired() { _onWrongCardsPaired.Invoke(); }

    // Set in Awake and tested before use in both Start and OnDestroy.
    Handle<MatchingManager> _matchingManager;
    SceneEvent<> _onMatchingStarted;
    SceneEvent<> _onAllCardsPaired;
    SceneEvent<> _onCardsPaired;
    SceneEvent<> _onWrongCardsPaired;
    SceneEvent<> _onAllCardsPrepared;
};
