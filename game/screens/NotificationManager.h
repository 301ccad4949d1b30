#pragma once

#include "NotificationMessage.h"
#include "NotificationMessageDisplay.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"

#include <deque>

// The scene's notification service: messages queue in one of two lanes, a bar and a full-screen one, and
// each lane shows one message at a time, the next as soon as the one before is dismissed. The lanes run side
// by side. One manager per scene, reached through Instance; a second one removes itself.
class NotificationManager : public Component
{
public:
    // The live manager, or nullptr (none in the scene, or destroyed).
    static NotificationManager* Instance() { return _instance.Get(); }

    // Makes an inactive message object from the lane's template under the container and queues it.
    void EnqueueMessage(NotificationMessage* inNewMessage, bool inUseFullscreen, bool inAnimate);
    // Withdraws the full-screen message on show, if any (see NotificationMessageDisplay::Withdraw); true when
    // there was one.
    bool WithdrawFullscreen();

    // Set up before the object is created (template code), as the editor would.
    void SetContainer(GameObject* inContainer) { _container = inContainer; }
    void SetBarMessageTemplate(Template inTemplate) { _barMessageTemplate = std::move(inTemplate); }
    void SetFullscreenMessageTemplate(Template inTemplate)
    {
        _fullscreenMessageTemplate = std::move(inTemplate);
    }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Lane
    {
        Handle<NotificationMessageDisplay> Current;
        std::deque<Handle<GameObject>> Queue;
    };

    // Starts the oldest waiting message of a free lane.
    void ShowNext(Lane& ioLane);

    static inline Handle<NotificationManager> _instance;

    Handle<GameObject> _container;
    Template _barMessageTemplate;
    Template _fullscreenMessageTemplate;
    Lane _barLane;
    Lane _fullscreenLane;
};
