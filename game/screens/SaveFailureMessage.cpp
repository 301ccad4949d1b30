/*
 * Polls for a failed save while it updates and queues the full-screen message for it.
 */
#include "SaveFailureMessage.h"

#include "NotificationManager.h"

#include "game/common/DebugUtils.h"
#include "game/profile/DataManager.h"

void SaveFailureMessage::Awake()
{
    DebugUtils::CheckAssign(_message, "_message");
}

void SaveFailureMessage::Update()
{
    NotificationManager* notifications = NotificationManager::Instance();
    // Checked before the failure is taken, so that it is not used up while nothing can show it.
    if (_message == nullptr || notifications == nullptr)
    {
        return;
    }
    if (DataManager::TakeSaveFailure())
    {
        notifications->EnqueueMessage(_message, true, true);
    }
}
