#include "MemoryListWordDisplay.h"

#include "engine/core/GameObject.h"

void MemoryListWordDisplay::Awake()
{
    TextDisplay::Awake();
    _uiAnimator = GetGameObject().GetComponent<ObjectAnimator>();
}

void MemoryListWordDisplay::SetDisplayedText(const std::string& inNewText)
{
    TextDisplay::SetDisplayedText(inNewText);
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
