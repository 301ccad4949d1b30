/*
 * Carries unlock flags between the level list and GameData by position alone, so reordering the
 * list gives stored flags to different levels.
 */
#include "MatchingLevelContainer.h"

#include "game/profile/GameData.h"

#include "engine/core/AssetFields.h"

void MatchingLevelContainer::Save() const
{
    std::vector<bool> unlocked;
    for (const MatchingLevel* level : MatchingLevels)
    {
        // A null entry still pushes false, which keeps the later flags at their own levels'
        // indices.
        unlocked.push_back(level != nullptr && level->Unlocked);
    }
    GameData::SetMatchingLevelsUnlocked(std::move(unlocked));
}

void MatchingLevelContainer::Load()
{
    const std::vector<bool>& stored = GameData::CurrentData.MatchingLevelsUnlocked;
    for (std::size_t i = 0; i < MatchingLevels.size(); ++i)
    {
        if (MatchingLevels[i] != nullptr)
        {
            // With two stored flags and three levels, the third takes UnlockedForNewPlayer.
            MatchingLevels[i]->Unlocked =
                i < stored.size() ? stored[i] : MatchingLevels[i]->UnlockedForNewPlayer;
        }
    }
}

void MatchingLevelContainer::Load(const AssetFields& inFields)
{
    inFields.GetReferences("MatchingLevels", MatchingLevels);
}
