#pragma once

#include <vector>

namespace Data
{
// The progress counters and histories. The histories only grow.
struct Game
{
    int XP = 0;
    int Level = 1;
    // Saved with the record but not restored at load.
    int MoneyToAdd = 0;
    int Money = 0;
    int Highscore = 0;
    std::vector<float> MemoryListAccuracies;
    std::vector<float> MemoryListResponseTimes;
    std::vector<float> MatchingAccuracies;
    std::vector<float> MatchingTimings;
    // One flag per matching level, in the order of the level list.
    std::vector<bool> MatchingLevelsUnlocked;

    template <class Self, class Visit> static void VisitFields(Self& inSelf, Visit&& inVisit)
    {
        inVisit("XP", inSelf.XP);
        inVisit("Level", inSelf.Level);
        inVisit("MoneyToAdd", inSelf.MoneyToAdd);
        inVisit("Money", inSelf.Money);
        inVisit("Highscore", inSelf.Highscore);
        inVisit("MemoryListAccuracies", inSelf.MemoryListAccuracies);
        inVisit("MemoryListResponseTimes", inSelf.MemoryListResponseTimes);
        inVisit("MatchingAccuracies", inSelf.MatchingAccuracies);
        inVisit("MatchingTimings", inSelf.MatchingTimings);
        inVisit("MatchingLevelsUnlocked", inSelf.MatchingLevelsUnlocked);
    }
};
} // namespace Data
