/*
 * A press and a wave's TurnTo both end in Flip, which changes the remembered side, plays the
 * matching animation and starts the sound at a random pitch. A missing component only drops its
 * own part.
 */
#include "GalleryCard.h"

#include "engine/anim/Animator.h"
#include "engine/anim/StandardAnimations.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

void GalleryCard::Awake()
{
    _animator = GetGameObject().GetComponent<Animator>();
    _sound = GetGameObject().GetComponent<AudioSource>();
    _collider = GetGameObject().GetComponent<BoxCollider>();
    if (_collider)
    {
        _pressToken = _collider->OnPressed.AddListener([this] { Flip(); });
    }
}

void GalleryCard::OnDestroy()
{
    // The press listener captures this, so it must not outlive the card.
    if (_collider)
    {
        _collider->OnPressed.RemoveListener(_pressToken);
    }
}

void GalleryCard::Flip()
{
    // Changes at once, not when the animation ends, so TurnTo compares with the side the card is
    // heading for.
    _faceUp = !_faceUp;
    if (_animator)
    {
        _animator->Play(_faceUp ? StandardAnimations::SHOW : StandardAnimations::HIDE);
    }
    if (_sound)
    {
        _sound->Pitch = Random::Range(MIN_PITCH, MAX_PITCH);
        _sound->Play();
    }
}

void GalleryCard::TurnTo(bool inFaceUp)
{
    if (inFaceUp != _faceUp)
    {
        Flip();
    }
}
