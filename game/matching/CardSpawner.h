#pragma once

#include "CardUtils.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"

class CardObjectPool;
class DisplaySettings;
class GridGenerator;

// Puts one card on every cell of the grid generator on its own object, from the top row of the screen to the
// bottom and left to right, fades them in one after another, gives each a picture drawn from the pool's bag
// and scales them to the cells.
class CardSpawner : public Component
{
public:
    // Raised when the fade-in of a freshly spawned board has finished.
    Action OnCardsFinishedFading;

    void SpawnCards(CardObjectPool& inCardObjectPool);
    // Fades out and removes the cards of the board.
    void ClearField();
    // CardsFadeDuration shared over the cells: one card's step of the fade-in and of the turn-down.
    float GetPerCardFadeDuration() const;

    const CardList& SpawnedCards() const { return _spawnedCards; }

    // Set up before the object is created (template code), as the editor would.
    void SetDisplaySettings(const DisplaySettings* inSettings) { _displaySettings = inSettings; }
    void SetCardTemplate(Template inTemplate) { _cardTemplate = std::move(inTemplate); }
    void SetContainer(GameObject* inContainer) { _container = inContainer; }

protected:
    void Awake() override;

private:
    void SpawnEmptyCards();
    void AssignObjectsOnCards(CardObjectPool& inCardObjectPool);
    void ScaleCards();

    const DisplaySettings* _displaySettings = nullptr;
    Template _cardTemplate;
    Handle<GameObject> _container;
    Handle<GridGenerator> _gridGenerator;
    CardList _spawnedCards;
};
