/*
 * Listens for presses on the collider of its own object from Awake until OnDestroy and passes each
 * one to the card, whose OnClick decides whether it counts.
 */
#include "CardClickDetector.h"

#include "Card.h"

#include "game/common/DebugUtils.h"

#include "engine/core/BoxCollider.h"
#include "engine/core/GameObject.h"

void CardClickDetector::Awake()
{
    DebugUtils::CheckAssign(_card, "_card");
    _collider = GetGameObject().GetComponent<BoxCollider>();
    if (_collider)
    {
        _pressToken = _collider->OnPressed.AddListener([this] { OnPressed(); });
    }
}

void CardClickDetector::OnDestroy()
{
    if (_collider)
    {
        // The listener captures this, so it must not outlive the component.
        _collider->OnPressed.RemoveListener(_pressToken);
    }
}

void CardClickDetector::OnPressed()
{
    if (_card)
    {
        _card->OnClick();
    }
}
