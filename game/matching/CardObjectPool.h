#pragma once

#include "engine/core/Asset.h"

#include <string>
#include <vector>

// A themed set of pictures (emoji) that cards show, made in data:
//   { "CardObjectPool": [ { "id": "Fruit", "Theme": "Fruit", "CardObjects": ["🍎", "🍌", ...] } ] }
// Before each board it becomes a shuffled bag holding each chosen picture once per card of a group, and an
// empty entry ("") for each cell no whole group fills. The pictures of a pool are distinct.
class CardObjectPool : public Asset
{
public:
    static constexpr const char* TYPE_NAME = "CardObjectPool";
    static constexpr int EMPTY_OBJECT_ID = -1;

    CardObjectPool() = default;
    // A pool made in code, for tests.
    CardObjectPool(std::string inTheme, std::vector<std::string> inCardObjects);

    const std::string& Theme() const { return _theme; }
    // In their current order, which every Initialize shuffles.
    const std::vector<std::string>& CardObjects() const { return _cardObjects; }
    const std::vector<std::string>& MultipliedCardObjects() const { return _multipliedCardObjects; }

    // Refills the bag: inAmountOfEmptyObjects empty entries and the first inObjectLimit pictures (all when 0
    // or less, or more than there are) of the shuffled pool, inMultiplier times each, shuffled. Nothing
    // happens when inMultiplier is 0 or less.
    void Initialize(int inMultiplier, int inObjectLimit, int inAmountOfEmptyObjects);
    // Draws and removes one entry at random; "" (an empty card) when the bag is empty.
    std::string GetRandomCardObject();
    // The picture's place in the pool; -1 for an empty card; 0, logged, for a picture not in the pool.
    int GetCardIDFromObject(const std::string& inCardObject) const;
    static int GetNumberOfRequiredEmptyObjects(int inGridSize, int inNumOfCardsToMatch);
    int GetOriginalArrayLength() const { return static_cast<int>(_cardObjects.size()); }

    void Load(const AssetFields& inFields) override;

private:
    std::string _theme;
    std::vector<std::string> _cardObjects;
    std::vector<std::string> _multipliedCardObjects;
    std::string _randomCardObject;
    int _randomCardObjectIndex = 0;
};
