/*
 * Both public fades go through FadeAll, which stops this component's running routines before it
 * starts a new one over the list.
 */
#include "UIAnimatorSequence.h"

#include "AnimationUtils.h"
#include "Constants.h"

void UIAnimatorSequence::FadeAllIn()
{
    FadeAll(true);
}

void UIAnimatorSequence::FadeAllOut()
{
    FadeAll(false);
}

void UIAnimatorSequence::FadeAll(bool inFadeIn)
{
    StopAllRoutines();
    StartRoutine(AnimationUtils::FadeObjectsOneByOne(_objectsToAnimate, inFadeIn,
                                                     Constants::SEQUENTIAL_FADE_DELAY, nullptr));
}
