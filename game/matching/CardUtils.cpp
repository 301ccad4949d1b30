/*
 * Stateless helpers that act on lists of cards or pick cards out of them. The selections go
 * through Filter, which builds a new list and leaves the given one as it was; the counting and
 * comparing helpers are built on those results. Handles may outlive their cards, so each walk
 * checks a handle before using it.
 */
#include "CardUtils.h"

#include "CardObjectPool.h"

void CardUtils::SetCanClick(const CardList& inCards, bool inCanClick)
{
    for (const Handle<Card>& card : inCards)
    {
        if (card)
        {
            card->SetCanClick(inCanClick);
        }
    }
}

void CardUtils::SetMatched(const CardList& inCards)
{
    for (const Handle<Card>& card : inCards)
    {
        if (card)
        {
            card->SetMatched();
        }
    }
}

void CardUtils::RevealAll(const CardList& inCards, bool inReveal, bool inUseAnimation, bool inCallEvent)
{
    // A listener of the event may change the list's cards; the walk keeps its own copy.
    const CardList cards = inCards;
    for (const Handle<Card>& card : cards)
    {
        if (!card || !card->GetGameObject().ActiveInHierarchy())
        {
            continue;
        }
        if (inUseAnimation)
        {
            card->Reveal(inReveal, inCallEvent);
        }
        else
        {
            card->SetIsRevealed(inReveal, inCallEvent);
        }
    }
}

// The list is taken by value because the routine goes on after the caller has returned, and a
// reference could dangle across the waits. Each card is checked only when its turn comes, since it
// may have been removed or deactivated during an earlier wait.
Routine CardUtils::RevealCardsOneByOne(CardList inCards, bool inReveal, float inShowDelay,
                                       std::function<void()> inOnFinished)
{
    for (const Handle<Card>& card : inCards)
    {
        if (!card || !card->GetGameObject().ActiveInHierarchy())
        {
            continue;
        }
        card->Reveal(inReveal, true);
        co_await WaitForSecondsRealtime{inShowDelay};
    }
    if (inOnFinished)
    {
        inOnFinished();
    }
}

// The predicate is called only with cards that still exist, so the filters below need no check of
// their own.
CardList CardUtils::Filter(const CardList& inCards, const std::function<bool(const Card&)>& inKeep)
{
    CardList kept;
    for (const Handle<Card>& card : inCards)
    {
        if (card && inKeep(*card))
        {
            kept.push_back(card);
        }
    }
    return kept;
}

CardList CardUtils::GetAllRevealedCards(const CardList& inCards)
{
    return Filter(inCards, [](const Card& inCard) { return inCard.IsRevealed(); });
}

CardList CardUtils::GetAllCanClickRevealedCards(const CardList& inCards)
{
    return Filter(inCards, [](const Card& inCard) { return inCard.CanClick() && inCard.IsRevealed(); });
}

CardList CardUtils::GetAllUnmatchedCards(const CardList& inCards)
{
    return Filter(inCards, [](const Card& inCard) { return !inCard.IsMatched(); });
}

CardList CardUtils::GetAllRevealedNonClickableCards(const CardList& inCards, bool inEmptyIsRevealed)
{
    return Filter(inCards,
                  [inEmptyIsRevealed](const Card& inCard)
                  {
                      // Both conditions sit in one predicate, so a card that meets both is still
                      // added just once.
                      return (inCard.IsRevealed() && !inCard.CanClick()) ||
                             (inEmptyIsRevealed && inCard.CardID() == CardObjectPool::EMPTY_OBJECT_ID);
                  });
}

int CardUtils::GetNumberOfCardsWithID(const CardList& inCards, int inID)
{
    return static_cast<int>(
        Filter(inCards, [inID](const Card& inCard) { return inCard.CardID() == inID; }).size());
}

bool CardUtils::SelectedEmptyCard(const CardList& inCards)
{
    return GetNumberOfCardsWithID(inCards, CardObjectPool::EMPTY_OBJECT_ID) > 0;
}

bool CardUtils::AllCardsHaveSameID(const CardList& inCards)
{
    // Empty cards share the ID -1, so without this check two of them would count as equal.
    if (SelectedEmptyCard(inCards))
    {
        return false;
    }
    // Keeping everything here only strips the handles of missing cards, so that front() can be
    // dereferenced and the size compares with the count below. IDs 4, missing, 4 become two cards,
    // both with ID 4, which gives true.
    const CardList cards = Filter(inCards, [](const Card&) { return true; });
    if (cards.size() <= 1)
    {
        return true;
    }
    const int first = cards.front()->CardID();
    return GetNumberOfCardsWithID(cards, first) == static_cast<int>(cards.size());
}

std::vector<Handle<GameObject>> CardUtils::ToSceneObjects(const CardList& inCards)
{
    std::vector<Handle<GameObject>> objects;
    for (const Handle<Card>& card : inCards)
    {
        // A missing card becomes a null handle instead of being skipped, so the result has the
        // same length and order as the list.
        objects.emplace_back(card ? &card->GetGameObject() : nullptr);
    }
    return objects;
}
