/*
 * Runs an endless coroutine that alternates between fading the panels in and out.
 */
#include "GalleryPanels.h"

#include "engine/core/GameObject.h"
#include "game/common/UIAnimatorSequence.h"

void GalleryPanels::Start()
{
    StartRoutine(Cycle(this));
}

Routine GalleryPanels::Cycle(GalleryPanels* inSelf)
{
    for (;;)
    {
        if (auto* sequence = inSelf->GetGameObject().GetComponent<UIAnimatorSequence>())
        {
            sequence->FadeAllIn();
        }
        // The fade is not awaited, so SHOWN_SECONDS counts from its start and includes the time
        // the panels take to appear.
        co_await WaitForSeconds{SHOWN_SECONDS};
        if (auto* sequence = inSelf->GetGameObject().GetComponent<UIAnimatorSequence>())
        {
            sequence->FadeAllOut();
        }
        co_await WaitForSeconds{HIDDEN_SECONDS};
    }
}
