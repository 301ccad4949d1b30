#pragma once

#include "MatchingLevel.h"

#include "engine/core/Asset.h"

#include <vector>

// The matching levels in menu order, made in data by the ids of its levels:
//   { "MatchingLevelContainer": [ { "id": "MatchingLevels", "MatchingLevels": ["Level_2x2", "Level_3x2"] } ]
//   }
// A level's number is its place in the list plus 1.
class MatchingLevelContainer : public Asset
{
public:
    static constexpr const char* TYPE_NAME = "MatchingLevelContainer";

    MatchingLevelContainer() = default;
    // A list made in code, for tests.
    explicit MatchingLevelContainer(std::vector<MatchingLevel*> inLevels)
        : MatchingLevels(std::move(inLevels))
    {
    }

    std::vector<MatchingLevel*> MatchingLevels;

    // Hands the levels' flags, in list order, to the progress store, which writes its file.
    void Save() const;
    // Takes the stored flags in order; levels beyond them take the data's value for a new player (so after a
    // reset of the progress only those stay unlocked), flags beyond the levels are ignored.
    void Load();

    void Load(const AssetFields& inFields) override;
};
