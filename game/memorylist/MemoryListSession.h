#pragma once

#include "game/taskassets/Study.h"

#include <cstdint>
#include <string>
#include <vector>

class WordPool;

// The lists of one study session and where the participant is in it: the pools in the study's order, chosen
// once when the session begins. Without a session (ListCount 0) every list is a session of its own, and the
// pools follow one another as the game has them.
class MemoryListSession
{
public:
    // Chooses the session's pools from the game language's pools: fixed takes the first ListCount in their
    // order; balanced starts at a place given by a hash of the participant ID and goes on in order (so
    // participants are spread over the starting pools); random draws them from the shared generator, which
    // the first list's seed has seeded, so that list's record replays the order.
    void Begin(const Study& inStudy, const std::vector<WordPool*>& inPools,
               const std::string& inParticipantID);
    void End();

    bool IsRunning() const { return !_pools.empty(); }
    // 1-based place of the list in progress; 0 before the first.
    int ListIndex() const { return _listIndex; }
    int ListCount() const { return static_cast<int>(_pools.size()); }
    bool IsComplete() const { return IsRunning() && _listIndex >= ListCount(); }
    // Moves on to the next list and gives its pool; nullptr when the session is complete.
    WordPool* NextList();
    const std::vector<WordPool*>& Pools() const { return _pools; }

    // The place a participant ID gives among inPoolCount pools: FNV-1a of its UTF-8 bytes, the same on every
    // platform.
    static int BalancedStart(const std::string& inParticipantID, int inPoolCount);

private:
    std::vector<WordPool*> _pools;
    int _listIndex = 0;
};
