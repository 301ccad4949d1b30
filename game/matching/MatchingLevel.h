#pragma once

#include "engine/core/Asset.h"

#include <glm/vec2.hpp>
#include <string>

// A board size of the matching task, made in data; a locked level is bought with diamonds:
//   { "MatchingLevel": [ { "id": "Level_3x3", "GridSize": [3, 3], "Unlocked": false, "PreparationDuration": 5
//   } ] }
class MatchingLevel : public Asset
{
public:
    static constexpr const char* TYPE_NAME = "MatchingLevel";
    static constexpr const char* SEPARATOR = "\n";
    // Diamonds per cell of the board.
    static constexpr int PRICE_PER_CELL = 10;

    MatchingLevel() = default;
    // A level made in code, for tests.
    MatchingLevel(glm::ivec2 inGridSize, bool inUnlocked, float inPreparationDuration = 3.0f);

    // x columns by y rows.
    glm::ivec2 GridSize{0, 0};
    // Whether the level can be played; the data gives a new player's value, saved flags replace it.
    bool Unlocked = false;
    // The data's value, which a reset of the progress brings back.
    bool UnlockedForNewPlayer = false;
    // Seconds the face-up board is shown before play.
    float PreparationDuration = 3.0f;

    // Cards per group: pairs, fixed when the level is made.
    int NumOfCardsToMatch() const { return _numOfCardsToMatch; }
    int MoneyToUnlock() const { return GridSize.x * GridSize.y * PRICE_PER_CELL; }
    // "4x3".
    std::string GridSizeText() const;

    void Lock(bool inLock) { Unlocked = !inLock; }
    std::string ToString() const;

    void Load(const AssetFields& inFields) override;

private:
    int _numOfCardsToMatch = 2;
};
