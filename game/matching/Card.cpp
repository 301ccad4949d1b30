/*
 * Runs one card of the board: its turning, sound, picture, size and removal. A click passes the
 * checks in OnClick and goes through Reveal, which starts the animation, stores the new side and
 * raises OnCardFlipped; the icon on the back and the sound follow. SetParts has to come before
 * Awake, which checks the parts and records the collider size that SetScale builds on.
 */
#include "Card.h"

#include "game/common/Constants.h"
#include "game/common/DebugUtils.h"
#include "game/screens/PopupManager.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/world/WorldSprite.h"

#include <algorithm>

namespace
{
// The object's glyph as a share of the card's height.
constexpr float OBJECT_GLYPH_SCALE = 0.62f;
constexpr const char* EMPTY_MARK = "∅";
constexpr Color EMPTY_FACE_TINT = Color::FromBytes(226, 222, 236);
constexpr Color EMPTY_MARK_TINT = Color::FromBytes(150, 144, 170);
} // namespace

void Card::SetParts(const Parts& inParts)
{
    _animator = inParts.TurnAnimator;
    _audioSource = inParts.FlipSound;
    _scaler = inParts.Scaler;
    _collider = inParts.Collider;
    _backfaceIconCanvas = inParts.BackfaceIconCanvas;
}

void Card::Awake()
{
    DebugUtils::CheckAssign(_animator, "_animator");
    DebugUtils::CheckAssign(_audioSource, "_audioSource");
    DebugUtils::CheckAssign(_scaler, "_scaler");
    DebugUtils::CheckAssign(_collider, "_collider");
    DebugUtils::CheckAssign(_backfaceIconCanvas, "_backfaceIconCanvas");
    if (_collider)
    {
        _colliderBaseSize = _collider->Size;
    }
}

void Card::OnEnable()
{
    if (_backfaceIconCanvas)
    {
        _backfaceIconCanvas->SetActive(true);
    }
    // Re-enabling a card brings its back icon back, and the next accepted click removes it again.
    _backfaceIconRemoved = false;
}

void Card::OnClick()
{
    // Clicks are ignored while time is stopped, while the card is locked or while a popup is open.
    if (Time::TimeScale() == 0.0f || !_canClick || PopupManager::IsActive())
    {
        return;
    }
    Reveal(!_isRevealed, true);
    TryRemoveBackfaceIcon();
    // A wrong turn sets the card face down inside Reveal's event: its second card plays no sound.
    if (_isRevealed)
    {
        PlayFlipSound(_gridIndex, _totalGridSize);
    }
}

// Turns the card without the checks of OnClick, so code can flip a locked card; inCallEvent
// decides whether listeners hear of it.
void Card::Reveal(bool inReveal, bool inCallEvent)
{
    PlayAnimation(inReveal ? ANIMATOR_SHOW : ANIMATOR_HIDE);
    SetIsRevealed(inReveal, inCallEvent);
}

void Card::SetIsRevealed(bool inReveal, bool inCallEvent)
{
    // Stored before the event, so that listeners read the new side and may turn the card again
    // from inside the call.
    _isRevealed = inReveal;
    if (inCallEvent)
    {
        OnCardFlipped.Invoke();
    }
}

void Card::SetIndex(int inColumn, int inRow, int inTotalSize)
{
    _gridIndex = inColumn * inRow;
    _gridColumn = inColumn;
    _gridRow = inRow;
    _totalGridSize = inTotalSize;
}

std::string Card::GetGridIndexInText() const
{
    // Row first, both counted from 1: column 2 in row 0 gives "1x3".
    return std::to_string(_gridRow + 1) + "x" + std::to_string(_gridColumn + 1);
}

void Card::SetScale(const glm::vec3& inNewScale)
{
    if (_scaler)
    {
        _scaler->LocalScale = inNewScale;
    }
    if (_collider)
    {
        // Scaled from the size recorded in Awake, not from the current one, so repeated calls do
        // not add up: a base of 2 scaled by 0.5 twice is 1, not 0.5.
        _collider->Size = _colliderBaseSize * inNewScale;
    }
}

// An empty string makes the blank card. The picture is a new child of the scaler, so it follows
// SetScale; a second call would add another child beside the first.
void Card::SpawnCardObject(const std::string& inObjectToSpawn)
{
    _cardObject = inObjectToSpawn;
    if (!_scaler)
    {
        return;
    }
    WorldSprite* face = _scaler->GetComponent<WorldSprite>();
    GameObject* object = GetScene().CreateObject("Object", _scaler.Get());
    object->LocalPosition = OBJECT_SPAWN_OFFSET;
    auto* sprite = object->AddComponent<WorldSprite>();
    sprite->Face = eSpriteFace::Front;
    if (face != nullptr)
    {
        // Given the size of the card's face, so that the glyph scale below is a share of the card.
        sprite->Size = face->Size;
    }
    if (!inObjectToSpawn.empty())
    {
        sprite->Glyph = inObjectToSpawn;
        sprite->GlyphScale = OBJECT_GLYPH_SCALE;
        return;
    }
    // The spare cell of an odd board looks empty on purpose: a greyed face with an empty-set sign, never a
    // white card whose picture seems to have failed.
    if (face != nullptr)
    {
        face->Tint = EMPTY_FACE_TINT;
    }
    sprite->Glyph = EMPTY_MARK;
    sprite->GlyphScale = OBJECT_GLYPH_SCALE * 0.6f;
    sprite->Tint = EMPTY_MARK_TINT;
}

float Card::FlipPitch(int inIndex, int inTotalSize)
{
    // The pitch rises with the index: 6 of 12 gives 0.5 + 0.5 = 1.0, and 12 of 12 gives 1.5. Index
    // 0 counts as 1, and a total below 1 counts as 1, which rules out a division by zero.
    return static_cast<float>(std::max(inIndex, 1)) / static_cast<float>(std::max(inTotalSize, 1)) + 0.5f;
}

void Card::PlayFlipSound(int inIndex, int inTotalSize)
{
    if (_audioSource)
    {
        _audioSource->Pitch = FlipPitch(inIndex, inTotalSize);
        _audioSource->Play();
    }
}

float Card::GetCardLength() const
{
    // The collider's width, so it includes the last SetScale; 0 without a collider.
    return _collider ? _collider->Size.x : 0.0f;
}

void Card::DestroySelf()
{
    PlayAnimation(Constants::ANIMATOR_FADEOUT);
    // The delay leaves the fade-out time to play before the object goes.
    GetScene().Destroy(&GetGameObject(), DESTROY_DELAY);
}

void Card::PlayAnimation(const std::string& inState)
{
    if (_animator)
    {
        _animator->CrossFade(inState, FLIP_CROSS_FADE);
    }
}

void Card::TryRemoveBackfaceIcon()
{
    // Acts once per enabling; later clicks find the flag set and leave the canvas alone.
    if (_backfaceIconRemoved)
    {
        return;
    }
    if (_backfaceIconCanvas)
    {
        _backfaceIconCanvas->SetActive(false);
    }
    _backfaceIconRemoved = true;
}
