/*
 * Puts a word's text on screen and brings it in through the object's animator, which Awake looks
 * up; without an animator only the text is set.
 */
#include "MemoryListWordDisplay.h"

#include "engine/core/GameObject.h"

void MemoryListWordDisplay::Awake()
{
    TextDisplay::Awake();
    _uiAnimator = GetGameObject().GetComponent<ObjectAnimator>();
}

void MemoryListWordDisplay::SetDisplayedText(const std::string& inNewText)
{
    // Set before the animation, so what comes in is already the new text.
    TextDisplay::SetDisplayedText(inNewText);
    if (_cleanCut && _uiAnimator)
    {
        _uiAnimator->ShowAtOnce();
        return;
    }
    AnimateFadeIn();
}

void MemoryListWordDisplay::AnimateFadeIn()
{
    if (_uiAnimator)
    {
        _uiAnimator->FadeIn();
    }
}

void MemoryListWordDisplay::AnimateFadeOut()
{
    if (_uiAnimator)
    {
        _uiAnimator->FadeOut();
    }
}
