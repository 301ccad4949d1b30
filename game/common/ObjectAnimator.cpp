/*
 * Plays named states on the object's Animator through a cached handle. Awake fills the handle, and
 * PlayAnimation and ShowAtOnce look again while it is empty; without an animator both do nothing.
 */
#include "ObjectAnimator.h"

#include "Constants.h"
#include "DebugUtils.h"

#include "engine/core/GameObject.h"

void ObjectAnimator::Awake()
{
    _animator = GetGameObject().GetComponent<Animator>();
    // Only logs; the component stays usable if an animator arrives later.
    DebugUtils::CheckAssign(_animator, "_animator");
}

void ObjectAnimator::PlayAnimation(const std::string& inAnimationName)
{
    // An animator added after this component on a live object is found at the first use.
    if (!_animator)
    {
        _animator = GetGameObject().GetComponent<Animator>();
    }
    if (!_animator)
    {
        return;
    }
    if (_crossFadeAnimation)
    {
        _animator->CrossFade(inAnimationName, CROSS_FADE_DURATION);
    }
    else
    {
        _animator->Play(inAnimationName);
    }
}

void ObjectAnimator::FadeIn()
{
    if (GetGameObject().ActiveInHierarchy())
    {
        PlayAnimation(Constants::ANIMATOR_FADEIN);
    }
}

void ObjectAnimator::ShowAtOnce()
{
    if (!_animator)
    {
        _animator = GetGameObject().GetComponent<Animator>();
    }
    if (_animator)
    {
        // Calls Play directly, so the cross-fade setting has no say and no blend is seen.
        _animator->Play(Constants::ANIMATOR_FADEIN, 1.0f);
    }
}

void ObjectAnimator::FadeOut()
{
    if (GetGameObject().ActiveInHierarchy())
    {
        PlayAnimation(Constants::ANIMATOR_FADEOUT);
    }
}
