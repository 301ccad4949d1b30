#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

class BoxCollider;
#include "Card.h"

// Forwards presses on the collider of its own object to the card it serves.
class CardClickDetector : public Component
{
public:
    // Set up before the object is created (template code), as the editor would.
    void SetCard(Card* inCard) { _card = inCard; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPressed();

    Handle<Card> _card;
    Handle<BoxCollider> _collider;
    ListenerToken _pressToken;
};
