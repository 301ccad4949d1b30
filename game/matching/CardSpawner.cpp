/*
 * Builds a board in three steps that share the list of spawned cards: instantiate and place them,
 * draw a picture for each from the pool's bag, then scale them to the cell size. The grid must be
 * set up and the bag filled before SpawnCards. Spawning appends to the list, so ClearField has to
 * come before the next board, or the old cards would be given new pictures as well.
 */
#include "CardSpawner.h"

#include "CardObjectPool.h"
#include "GridGenerator.h"

#include "game/common/AnimationUtils.h"
#include "game/common/DebugUtils.h"
#include "game/taskassets/DisplaySettings.h"

#include "engine/core/Scene.h"

void CardSpawner::Awake()
{
    _gridGenerator = GetGameObject().GetComponent<GridGenerator>();
    DebugUtils::CheckAssign(static_cast<bool>(_cardTemplate), "_cardTemplate");
    DebugUtils::CheckAssign(_container, "_container");
    DebugUtils::CheckAssign(_displaySettings, "_displaySettings");
}

void CardSpawner::SpawnCards(CardObjectPool& inCardObjectPool)
{
    SpawnEmptyCards();
    AssignObjectsOnCards(inCardObjectPool);
    ScaleCards();
}

void CardSpawner::SpawnEmptyCards()
{
    if (!_gridGenerator || !_cardTemplate)
    {
        return;
    }
    const glm::ivec2 dimensions = _gridGenerator->GridDimensions();
    const auto& grid = _gridGenerator->Grid();
    const int total = dimensions.x * dimensions.y;
    // Row 0 is at the bottom of the screen, so counting down starts at the top. On a 3x2 board the
    // order is (0,1), (1,1), (2,1), (0,0), (1,0), (2,0), and the list and the fade-in both follow
    // it.
    for (int row = dimensions.y - 1; row >= 0; --row)
    {
        for (int column = 0; column < dimensions.x; ++column)
        {
            GameObject* object = GetScene().Instantiate(_cardTemplate, _container.Get());
            if (object == nullptr)
            {
                continue;
            }
            // The dimensions keep a request even when the grid setup stopped early, so the grid
            // can be smaller than they say; a card without a cell is not moved.
            if (static_cast<std::size_t>(column) < grid.size() &&
                static_cast<std::size_t>(row) < grid[static_cast<std::size_t>(column)].size())
            {
                object->SetWorldPosition(
                    grid[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)].Position);
            }
            if (Card* card = object->GetComponent<Card>())
            {
                card->SetIndex(column, row, total);
                object->SetName("Card " + card->GetGridIndexInText());
                _spawnedCards.emplace_back(card);
            }
        }
    }
    // Only the listeners of this moment hear that this board has faded in.
    Action finished = OnCardsFinishedFading;
    StartRoutine(AnimationUtils::FadeObjectsOneByOne(CardUtils::ToSceneObjects(_spawnedCards), true,
                                                     GetPerCardFadeDuration(),
                                                     [finished]() mutable { finished.Invoke(); }));
}

void CardSpawner::AssignObjectsOnCards(CardObjectPool& inCardObjectPool)
{
    for (const Handle<Card>& card : _spawnedCards)
    {
        if (!card)
        {
            continue;
        }
        // Drawn only for a card that still exists, so a missing one uses up no entry of the bag.
        const std::string object = inCardObjectPool.GetRandomCardObject();
        card->SetCardID(inCardObjectPool.GetCardIDFromObject(object));
        card->SpawnCardObject(object);
    }
}

void CardSpawner::ScaleCards()
{
    if (!_gridGenerator)
    {
        return;
    }
    const float scale = _gridGenerator->MinimumCellSize();
    for (const Handle<Card>& card : _spawnedCards)
    {
        if (card)
        {
            card->SetScale(glm::vec3(scale));
        }
    }
}

void CardSpawner::ClearField()
{
    // A fade-in still running belongs to the board being cleared; its end must not start the next one.
    StopAllRoutines();
    for (const Handle<Card>& card : _spawnedCards)
    {
        if (card)
        {
            card->DestroySelf();
        }
    }
    // The list is emptied at once, while the cards' objects are still fading out, so a new board
    // can be spawned without waiting for them.
    _spawnedCards.clear();
}

float CardSpawner::GetPerCardFadeDuration() const
{
    if (_displaySettings == nullptr || !_gridGenerator)
    {
        return 0.0f;
    }
    const glm::ivec2 dimensions = _gridGenerator->GridDimensions();
    const int cells = dimensions.x * dimensions.y;
    // With a CardsFadeDuration of 3 seconds, a 4x3 board gives each card 3 / 12 = 0.25 seconds. A
    // board without cells gives 0 instead of dividing by zero.
    return cells > 0 ? _displaySettings->CardsFadeDuration / static_cast<float>(cells) : 0.0f;
}
