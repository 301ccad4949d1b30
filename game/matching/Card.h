#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <glm/vec3.hpp>
#include <string>

class Animator;
class AudioSource;
class BoxCollider;

// One tile of the matching board. It turns itself over when pressed and announces every turn through the
// shared OnCardFlipped; the round decides what the turned cards mean. Its object shows a themed picture (an
// emoji); an empty card (CardID -1) shows none.
class Card : public Component
{
public:
    static constexpr const char* ANIMATOR_SHOW = "Show";
    static constexpr const char* ANIMATOR_HIDE = "Hide";
    // Seconds over which a turn blends into its new state.
    static constexpr float FLIP_CROSS_FADE = 0.35f;
    // Seconds between the fade-out of a cleared card and its removal.
    static constexpr float DESTROY_DELAY = 1.0f;

    // Raised by every turn made with its event requested, by any card.
    static inline Action OnCardFlipped;

    int CardID() const { return _cardID; }
    // Column times row, not a running number: drives the flip sound's pitch.
    int GridIndex() const { return _gridIndex; }
    int GriwColumn() const { return _gridColumn; }
    int GridRow() const { return _gridRow; }
    int TotalGridSize() const { return _totalGridSize; }
    bool IsRevealed() const { return _isRevealed; }
    bool CanClick() const { return _canClick; }
    bool IsMatched() const { return _isMatched; }
    // The pool object shown (its emoji); empty for an empty card.
    const std::string& CardObject() const { return _cardObject; }
    bool BackfaceIconRemoved() const { return _backfaceIconRemoved; }

    // The player's press; ignored while paused, while not clickable and while a popup is open.
    void OnClick();
    void Reveal(bool inReveal, bool inCallEvent);
    void SetIsRevealed(bool inReveal, bool inCallEvent);
    void SetCanClick(bool inCanClick) { _canClick = inCanClick; }
    void SetCardID(int inNewID) { _cardID = inNewID; }
    void SetMatched() { _isMatched = true; }
    void SetIndex(int inColumn, int inRow, int inTotalSize);
    // Row and column counted from 1: "1x3" for row 0, column 2.
    std::string GetGridIndexInText() const;
    // Scales the card's picture and its collider with it.
    void SetScale(const glm::vec3& inNewScale);
    // Shows the object under the scaler; none for an empty card.
    void SpawnCardObject(const std::string& inObjectToSpawn);
    void PlayFlipSound(int inIndex, int inTotalSize);
    // The pitch PlayFlipSound uses: 0.5 to 1.5 along the board.
    static float FlipPitch(int inIndex, int inTotalSize);
    float GetCardLength() const;
    // Fades out and removes the card's object a second later.
    void DestroySelf();

    // The template's parts, set up before the object is created, as the editor would.
    struct Parts
    {
        Animator* TurnAnimator = nullptr;
        AudioSource* FlipSound = nullptr;
        GameObject* Scaler = nullptr;
        BoxCollider* Collider = nullptr;
        GameObject* BackfaceIconCanvas = nullptr;
    };
    void SetParts(const Parts& inParts);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void PlayAnimation(const std::string& inState);
    void TryRemoveBackfaceIcon();

    // The shown object's place under the scaler: a little toward the camera, above the card's face.
    static constexpr glm::vec3 OBJECT_SPAWN_OFFSET{0.0f, 0.0f, -0.02f};

    Handle<Animator> _animator;
    Handle<AudioSource> _audioSource;
    Handle<GameObject> _scaler;
    Handle<BoxCollider> _collider;
    Handle<GameObject> _backfaceIconCanvas;

    int _cardID = 0;
    int _gridIndex = 0;
    int _gridColumn = 0;
    int _gridRow = 0;
    int _totalGridSize = 0;
    bool _isRevealed = false;
    bool _canClick = false;
    bool _isMatched = false;
    bool _backfaceIconRemoved = false;
    std::string _cardObject;
    glm::vec3 _colliderBaseSize{1.0f};
};
