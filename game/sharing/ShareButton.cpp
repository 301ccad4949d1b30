/*
 * Hooks the button on its own object to a routine that shares the invitation and, if the text went
 * to the clipboard instead, enqueues a message.
 */
#include "ShareButton.h"

#include "engine/core/GameObject.h"
#include "engine/platform/ShareSheet.h"
#include "game/common/DebugUtils.h"
#include "game/screens/NotificationManager.h"

std::string ShareButton::InvitationText(const std::string& inAndroidUrl, const std::string& inIosUrl)
{
    // The first operand is made a std::string because two character pointers cannot be joined with
    // +.
    return std::string(SHARE_MESSAGE) + "Android: \n" + inAndroidUrl + "\n\niOS: \n" + inIosUrl;
}

void ShareButton::Awake()
{
    _button = GetGameObject().GetComponent<Button>();
    DebugUtils::CheckAssign(_button, "_button");
    DebugUtils::CheckAssign(_copiedMessage, "_copiedMessage");
}

void ShareButton::Start()
{
    if (_button)
    {
        _button->OnClick.AddListener(this, &ShareButton::StartSharing);
    }
}

void ShareButton::StartSharing()
{
    StartRoutine(Share());
}

Routine ShareButton::Share()
{
    const ShareSheet::eOutcome outcome =
        ShareSheet::Share(SHARE_TITLE, InvitationText(_appUrlAndroid, _appUrlIos));
    // Other outcomes end without a message here.
    if (outcome == ShareSheet::eOutcome::CopiedToClipboard && _copiedMessage != nullptr &&
        NotificationManager::Instance() != nullptr)
    {
        NotificationManager::Instance()->EnqueueMessage(_copiedMessage, false, true);
    }
    // Nothing is awaited above; this statement is what makes the function a coroutine, so that it
    // can return a Routine.
    co_return;
}
