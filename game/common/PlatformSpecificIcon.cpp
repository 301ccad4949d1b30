/*
 * Start picks one badge, paints the background and the label from it, and hooks the button to
 * OpenLink. The choice stays in _currentPlatformIcon, and OpenLink reads the URL through it at the
 * moment of the tap, so a URL set on the badge after Start still counts. The icons and handles
 * have to be set before Start, which reads them once.
 */
#include "PlatformSpecificIcon.h"

#include "DebugUtils.h"

#include "engine/platform/Application.h"

const PlatformIcon* PlatformSpecificIcon::ChooseIcon(const std::vector<const PlatformIcon*>& inIcons,
                                                     const PlatformIcon* inDefault,
                                                     const std::string& inPlatform)
{
    for (const PlatformIcon* icon : inIcons)
    {
        if (icon != nullptr && icon->Platform == inPlatform)
        {
            return icon;
        }
    }
    return inDefault;
}

void PlatformSpecificIcon::Awake()
{
    DebugUtils::CheckAssign(_backgroundImage, "_backgroundImage");
    DebugUtils::CheckAssign(_iconImage, "_iconImage");
    DebugUtils::CheckAssign(_button, "_button");
}

void PlatformSpecificIcon::Start()
{
    if (_platformIcons.empty())
    {
        // An empty list ends here, before ChooseIcon, so the default badge is not shown either.
        return;
    }
    _currentPlatformIcon = ChooseIcon(_platformIcons, _defaultPlatformIcon, Application::Platform());
    if (_currentPlatformIcon == nullptr)
    {
        return;
    }
    if (_backgroundImage)
    {
        _backgroundImage->SetColor(_currentPlatformIcon->BackgroundColor);
    }
    if (_iconImage)
    {
        _iconImage->SetText(_currentPlatformIcon->Sprite);
    }
    if (_button)
    {
        _button->OnClick.AddListener(this, &PlatformSpecificIcon::OpenLink);
    }
}

void PlatformSpecificIcon::OpenLink()
{
    if (_currentPlatformIcon != nullptr)
    {
        Application::OpenURL(_currentPlatformIcon->URL);
    }
}
