/*
 * Awake finds the button on its own object and Start subscribes to it, so that order matters. The
 * link is checked at each click, not when it is set.
 */
#include "URLButton.h"

#include "SafeLink.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

void URLButton::Awake()
{
    _button = GetGameObject().GetComponent<Button>();
}

void URLButton::Start()
{
    if (_button)
    {
        _button->OnClick.AddListener(this, &URLButton::OpenLink);
    }
}

void URLButton::OpenLink()
{
    if (!SafeLink::MayOpen(_url))
    {
        Log::Warning(
            "The link \"" + _url +
            "\" is not opened: only https links, and http links to this device or a local network, are");
        return;
    }
    Application::OpenURL(_url);
}
