/*
 * Fixes the pools of a whole session in Begin and hands them out one at a time through NextList,
 * with _listIndex counting the lists already given. Begin drops an earlier session before it
 * chooses, so a study without lists leaves no pools behind.
 */
#include "MemoryListSession.h"

#include "game/common/ArrayUtils.h"

#include <algorithm>

void MemoryListSession::Begin(const Study& inStudy, const std::vector<WordPool*>& inPools,
                              const std::string& inParticipantID)
{
    _listIndex = 0;
    _pools.clear();
    // A study that asks for more lists than there are pools gets one list per pool.
    const int count = std::min(inStudy.ListCount, static_cast<int>(inPools.size()));
    if (count <= 0)
    {
        return;
    }
    switch (inStudy.ListOrder)
    {
    case Study::eListOrder::Fixed:
        _pools.assign(inPools.begin(), inPools.begin() + count);
        break;
    case Study::eListOrder::Balanced:
    {
        const int start = BalancedStart(inParticipantID, static_cast<int>(inPools.size()));
        for (int i = 0; i < count; ++i)
        {
            // Wraps past the end: with 5 pools, start 3 and count 4 the order is 3, 4, 0, 1.
            _pools.push_back(
                inPools[static_cast<std::size_t>((start + i) % static_cast<int>(inPools.size()))]);
        }
        break;
    }
    case Study::eListOrder::Random:
    {
        std::vector<WordPool*> shuffled = inPools;
        ArrayUtils::Shuffle(shuffled);
        _pools.assign(shuffled.begin(), shuffled.begin() + count);
        break;
    }
    }
}

void MemoryListSession::End()
{
    _pools.clear();
    _listIndex = 0;
}

WordPool* MemoryListSession::NextList()
{
    if (!IsRunning() || IsComplete())
    {
        return nullptr;
    }
    return _pools[static_cast<std::size_t>(_listIndex++)];
}

int MemoryListSession::BalancedStart(const std::string& inParticipantID, int inPoolCount)
{
    if (inPoolCount <= 0)
    {
        return 0;
    }
    // An FNV-1a hash of the ID's bytes, so the same participant gets the same start while the pool
    // count is unchanged; the unsigned product wraps on overflow.
    std::uint32_t hash = 2166136261u;
    for (const char character : inParticipantID)
    {
        hash ^= static_cast<unsigned char>(character);
        hash *= 16777619u;
    }
    return static_cast<int>(hash % static_cast<std::uint32_t>(inPoolCount));
}
