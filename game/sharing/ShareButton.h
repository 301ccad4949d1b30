#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

#include <string>

class NotificationMessage;

// The invitation button: shares the game's title and a short message with both store links through the
// phone's share sheet. Where there is none (the desktop) the invitation goes on the clipboard and a bar
// message says so.
class ShareButton : public Component
{
public:
    // The game's title: the subject of the invitation.
    static constexpr const char* SHARE_TITLE = "Dravik Solvenne";
    static constexpr const char* SHARE_MESSAGE =
        "Hey there! Check out this game that I am playing called Dravik Solvenne!\n\n";

    // SHARE_MESSAGE, then "Android: \n", the Android store link, "\n\niOS: \n" and the iOS store link.
    static std::string InvitationText(const std::string& inAndroidUrl, const std::string& inIosUrl);

    // Set up before the object is created (template code), as the editor would. The links are the
    // deployment's (LinkSettings).
    void SetAppUrls(std::string inAndroidUrl, std::string inIosUrl)
    {
        _appUrlAndroid = std::move(inAndroidUrl);
        _appUrlIos = std::move(inIosUrl);
    }
    void SetCopiedMessage(NotificationMessage* inMessage) { _copiedMessage = inMessage; }

protected:
    void Awake() override;
    void Start() override;

private:
    void StartSharing();
    // Completes in its first step; what the player does with the share sheet is not known.
    Routine Share();

    Handle<Button> _button;
    std::string _appUrlAndroid;
    std::string _appUrlIos;
    NotificationMessage* _copiedMessage = nullptr;
};
