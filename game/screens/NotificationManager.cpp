/*
 * Queues messages and shows them lane by lane. EnqueueMessage makes an inactive copy of a template
 * and appends it to the bar or full-screen queue; Update then calls ShowNext for both lanes, which
 * activates the front object once the lane's Current is gone or dismissed. Showing and dismissing
 * belong to the message's own component, and the manager learns of the end by polling Dismissed().
 */
#include "NotificationManager.h"

#include "engine/core/Scene.h"
#include "game/common/DebugUtils.h"

void NotificationManager::Awake()
{
    if (!_instance)
    {
        _instance = this;
    }
    else if (_instance.Get() != this)
    {
        GetScene().Destroy(&GetGameObject());
    }
    DebugUtils::CheckAssign(_container, "_container");
    DebugUtils::CheckAssign(_barMessageTemplate, "_barMessageTemplate");
    DebugUtils::CheckAssign(_fullscreenMessageTemplate, "_fullscreenMessageTemplate");
}

void NotificationManager::OnDestroy()
{
    // A second manager on its way out must not clear the live one's place.
    if (_instance.Get() == this)
    {
        _instance = nullptr;
    }
}

void NotificationManager::EnqueueMessage(NotificationMessage* inNewMessage, bool inUseFullscreen,
                                         bool inAnimate)
{
    const Template& messageTemplate = inUseFullscreen ? _fullscreenMessageTemplate : _barMessageTemplate;
    // Both are reported at creation; without them there is nowhere to put the message.
    if (!messageTemplate || !_container)
    {
        return;
    }
    GameObject* copy = GetScene().Instantiate(messageTemplate, _container.Get());
    if (copy == nullptr)
    {
        return;
    }
    // Stays hidden until ShowNext takes it from the queue.
    copy->SetActive(false);
    // Bars stay above full-screen messages, so a bar that comes during a tutorial is still seen.
    if (inUseFullscreen)
    {
        copy->SetSiblingIndex(0);
    }
    if (auto* display = copy->GetComponent<NotificationMessageDisplay>())
    {
        // Display reads both fields, so they are set before the copy is queued.
        display->Message = inNewMessage;
        display->UseAnimation = inAnimate;
    }
    (inUseFullscreen ? _fullscreenLane : _barLane).Queue.emplace_back(copy);
}

void NotificationManager::Update()
{
    ShowNext(_barLane);
    ShowNext(_fullscreenLane);
}

void NotificationManager::ShowNext(Lane& ioLane)
{
    // Waiting objects destroyed by someone else drop out of the queue.
    while (!ioLane.Queue.empty() && !ioLane.Queue.front())
    {
        ioLane.Queue.pop_front();
    }
    // Being dismissed is enough to free the lane: the old message may still be fading while the
    // next one appears.
    if (ioLane.Queue.empty() || (ioLane.Current && !ioLane.Current->Dismissed()))
    {
        return;
    }
    GameObject* next = ioLane.Queue.front().Get();
    ioLane.Queue.pop_front();
    next->SetActive(true);
    if (auto* display = next->GetComponent<NotificationMessageDisplay>())
    {
        display->Display();
        ioLane.Current = display;
    }
}

bool NotificationManager::WithdrawFullscreen()
{
    // Waiting full-screen messages stay queued, so the next one comes up in a later Update.
    NotificationMessageDisplay* current = _fullscreenLane.Current.Get();
    if (current == nullptr || current->Dismissed())
    {
        return false;
    }
    current->Withdraw();
    return true;
}
