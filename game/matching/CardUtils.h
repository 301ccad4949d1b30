#pragma once

#include "Card.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <functional>
#include <vector>

// The cards of a board, in spawn order; a card that is gone reads as absent.
using CardList = std::vector<Handle<Card>>;

// What the round does to lists of cards: the filters that make the current selection, bulk reveal and hide,
// and the timed one-by-one turn. Results keep list order; cards that are gone are left out.
class CardUtils
{
public:
    static void SetCanClick(const CardList& inCards, bool inCanClick);
    static void SetMatched(const CardList& inCards);
    // Cards whose object is active only; with inUseAnimation they turn, otherwise only their flag changes.
    static void RevealAll(const CardList& inCards, bool inReveal, bool inUseAnimation, bool inCallEvent);
    // Turns the cards one after another (each raising OnCardFlipped), inShowDelay seconds of real time apart;
    // cards that are gone or inactive are skipped without a wait. inOnFinished runs after the last wait.
    static Routine RevealCardsOneByOne(CardList inCards, bool inReveal, float inShowDelay,
                                       std::function<void()> inOnFinished);

    static CardList GetAllRevealedCards(const CardList& inCards);
    // The open selection of the current turn: clickable cards that are face up.
    static CardList GetAllCanClickRevealedCards(const CardList& inCards);
    static CardList GetAllUnmatchedCards(const CardList& inCards);
    // Face up and not clickable, and with inEmptyIsRevealed the empty cards too; each card once.
    static CardList GetAllRevealedNonClickableCards(const CardList& inCards, bool inEmptyIsRevealed);
    static int GetNumberOfCardsWithID(const CardList& inCards, int inID);
    static bool SelectedEmptyCard(const CardList& inCards);
    // False when any card is empty; otherwise true when all show the same object (also for 0 or 1 cards).
    static bool AllCardsHaveSameID(const CardList& inCards);
    static std::vector<Handle<GameObject>> ToSceneObjects(const CardList& inCards);

private:
    static CardList Filter(const CardList& inCards, const std::function<bool(const Card&)>& inKeep);
};
