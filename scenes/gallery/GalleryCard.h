#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

class Animator;
class AudioSource;
class BoxCollider;

// A card of the gallery's board that turns over, with its flip sound, when pressed or told to. It needs an
// Animator with the card states, an AudioSource with the flip sound and a BoxCollider on its object.
class GalleryCard : public Component
{
public:
    // Sounds of one card differ a little from flip to flip.
    static constexpr float MIN_PITCH = 0.92f;
    static constexpr float MAX_PITCH = 1.08f;

    bool FaceUp() const { return _faceUp; }
    void Flip();
    // Turns over only when the card shows the other side.
    void TurnTo(bool inFaceUp);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Handle<Animator> _animator;
    Handle<AudioSource> _sound;
    Handle<BoxCollider> _collider;
    ListenerToken _pressToken;
    bool _faceUp = true;
};
