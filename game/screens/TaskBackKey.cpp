/*
 * Turns the back key into leaving the task, at once or after a question.
 */
#include "TaskBackKey.h"

#include "NotificationManager.h"
#include "PopupManager.h"

#include "engine/platform/Input.h"

void TaskBackKey::Update()
{
    if (!_taskPanel || !_taskPanel->Opened() || !_returnButton || PopupManager::IsActive() ||
        !Input::BackPressedThisFrame())
    {
        return;
    }
    NotificationManager* notifications = NotificationManager::Instance();
    // Withdrawing and testing are one call: true means a message was taken down, so no question
    // follows.
    if (notifications != nullptr && notifications->WithdrawFullscreen())
    {
        _returnButton->Return();
        return;
    }
    _returnButton->AskToReturn();
}
