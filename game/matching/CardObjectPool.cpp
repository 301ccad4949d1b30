/*
 * Turns a pool of distinct pictures into a bag for one board and hands out its entries one by one.
 * Initialize builds the bag from the pool, and each GetRandomCardObject call then takes one entry
 * out. Drawing leaves the pool's own list untouched, so a picture's position there serves as its
 * ID, and copies of one picture drawn from the bag get equal IDs.
 */
#include "CardObjectPool.h"

#include "game/common/ArrayUtils.h"

#include "engine/core/AssetFields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <set>

CardObjectPool::CardObjectPool(std::string inTheme, std::vector<std::string> inCardObjects)
    : _theme(std::move(inTheme)), _cardObjects(std::move(inCardObjects))
{
}

void CardObjectPool::Initialize(int inMultiplier, int inObjectLimit, int inAmountOfEmptyObjects)
{
    if (inMultiplier <= 0)
    {
        return;
    }
    // Assigning drops whatever the previous board left in the bag. A negative count is raised to
    // 0, as the cast to an unsigned size would make it huge.
    _multipliedCardObjects.assign(static_cast<std::size_t>(std::max(inAmountOfEmptyObjects, 0)),
                                  std::string());
    // A shuffled copy: the pool's own order stays, so a board depends on its round's seed alone and replays.
    std::vector<std::string> shuffled = _cardObjects;
    const std::vector<std::string> taken = ArrayUtils::LimitSize(ArrayUtils::Shuffle(shuffled), inObjectLimit);
    // With 1 empty entry, 3 pictures taken and a multiplier of 2, the bag ends up with 1 + 3 * 2 =
    // 7 entries.
    for (int copy = 0; copy < inMultiplier; ++copy)
    {
        _multipliedCardObjects.insert(_multipliedCardObjects.end(), taken.begin(), taken.end());
    }
    ArrayUtils::Shuffle(_multipliedCardObjects);
}

std::string CardObjectPool::GetRandomCardObject()
{
    if (_multipliedCardObjects.empty())
    {
        return std::string();
    }
    _randomCardObjectIndex = Random::Range(0, static_cast<int>(_multipliedCardObjects.size()));
    _randomCardObject = _multipliedCardObjects[static_cast<std::size_t>(_randomCardObjectIndex)];
    // The entry was copied out first, because erasing destroys it and moves the later ones down.
    _multipliedCardObjects.erase(_multipliedCardObjects.begin() + _randomCardObjectIndex);
    return _randomCardObject;
}

int CardObjectPool::GetCardIDFromObject(const std::string& inCardObject) const
{
    if (inCardObject.empty())
    {
        return EMPTY_OBJECT_ID;
    }
    const auto it = std::find(_cardObjects.begin(), _cardObjects.end(), inCardObject);
    if (it == _cardObjects.end())
    {
        Log::Error("Found no matching CardID (this should not be happening)");
        return 0;
    }
    return static_cast<int>(it - _cardObjects.begin());
}

int CardObjectPool::GetNumberOfRequiredEmptyObjects(int inGridSize, int inNumOfCardsToMatch)
{
    // The cells left over once whole groups are placed: 15 cells in groups of 2 leave 1. A group
    // size of 0 or less gives 0 and avoids a division by zero.
    return inNumOfCardsToMatch > 0 ? inGridSize % inNumOfCardsToMatch : 0;
}

void CardObjectPool::Load(const AssetFields& inFields)
{
    _theme = inFields.Get<std::string>("Theme");
    _cardObjects = inFields.Get<std::vector<std::string>>("CardObjects");
    std::set<std::string> seen;
    for (const std::string& object : _cardObjects)
    {
        // Two equal pictures would make two different objects of one card pair, and "" is the empty card.
        if (object.empty() || !seen.insert(object).second)
        {
            inFields.Fail("CardObjects", "holds an empty or a repeated picture");
        }
    }
}
