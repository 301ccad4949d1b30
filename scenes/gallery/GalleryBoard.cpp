/*
 * One endless routine, started once, awaits a whole wave and then a hold before it reverses the
 * direction.
 */
#include "GalleryBoard.h"

void GalleryBoard::Start()
{
    StartRoutine(Waves(this));
}

Routine GalleryBoard::Waves(GalleryBoard* inSelf)
{
    co_await WaitForSeconds{FIRST_WAVE_SECONDS};
    // Cards start face up, so the first wave has to turn them down.
    for (bool faceUp = false;; faceUp = !faceUp)
    {
        co_await Wave(inSelf, faceUp);
        co_await WaitForSeconds{HOLD_SECONDS};
    }
}

Routine GalleryBoard::Wave(GalleryBoard* inSelf, bool inFaceUp)
{
    for (std::size_t i = 0; i < inSelf->Cards.size(); ++i)
    {
        // A card that is gone is skipped but still takes its 0.2 second step, which keeps the
        // rhythm.
        if (GalleryCard* card = inSelf->Cards[i].Get())
        {
            card->TurnTo(inFaceUp);
        }
        co_await WaitForSeconds{CARD_STEP_SECONDS};
    }
}
