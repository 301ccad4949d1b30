/*
 * Fills a level from code or from asset fields and describes it as text. Both ways give Unlocked
 * and UnlockedForNewPlayer the same value; Lock changes only the first, so the second remains as
 * the value to return to.
 */
#include "MatchingLevel.h"

#include "engine/core/AssetFields.h"

#include <vector>

MatchingLevel::MatchingLevel(glm::ivec2 inGridSize, bool inUnlocked, float inPreparationDuration)
    : GridSize(inGridSize), Unlocked(inUnlocked), UnlockedForNewPlayer(inUnlocked),
      PreparationDuration(inPreparationDuration)
{
}

std::string MatchingLevel::GridSizeText() const
{
    return std::to_string(GridSize.x) + "x" + std::to_string(GridSize.y);
}

std::string MatchingLevel::ToString() const
{
    // A 4x3 level reads "Size: 4x3" and "Cost: 120", from 4 * 3 * 10.
    return "Size: " + GridSizeText() + SEPARATOR + "Cost: " + std::to_string(MoneyToUnlock()) + SEPARATOR +
           "Num of Objects To Spawn: " + std::to_string(_numOfCardsToMatch) + SEPARATOR +
           "Unlocked: " + (Unlocked ? "True" : "False") + SEPARATOR;
}

void MatchingLevel::Load(const AssetFields& inFields)
{
    const auto size = inFields.Get<std::vector<int>>("GridSize");
    // The length is tested first, so a shorter list is never indexed.
    if (size.size() != 2 || size[0] < 1 || size[1] < 1)
    {
        inFields.Fail("GridSize", "must be two whole numbers of at least 1, as in [4, 3]");
    }
    GridSize = {size[0], size[1]};
    Unlocked = inFields.GetOr<bool>("Unlocked", false);
    UnlockedForNewPlayer = Unlocked;
    PreparationDuration = inFields.GetOr<float>("PreparationDuration", 3.0f);
}
