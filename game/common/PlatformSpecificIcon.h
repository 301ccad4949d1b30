#pragma once

#include "PlatformIcon.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

#include <string>
#include <vector>

// The badge of the platform the game runs on: the first badge for it, or the default one, with its colour
// and picture; a tap opens its link. Without badges it shows nothing and does nothing.
class PlatformSpecificIcon : public Component
{
public:
    // The first of inIcons for inPlatform, or inDefault when none is.
    static const PlatformIcon* ChooseIcon(const std::vector<const PlatformIcon*>& inIcons,
                                          const PlatformIcon* inDefault, const std::string& inPlatform);

    const PlatformIcon* CurrentPlatformIcon() const { return _currentPlatformIcon; }

    // Set up before the object is created (template code), as the editor would.
    void SetIcons(const PlatformIcon* inDefault, std::vector<const PlatformIcon*> inIcons)
    {
        _defaultPlatformIcon = inDefault;
        _platformIcons = std::move(inIcons);
    }
    void SetBackgroundImage(Handle<Image> inImage) { _backgroundImage = inImage; }
    void SetIconImage(Handle<TextLabel> inImage) { _iconImage = inImage; }
    void SetButton(Handle<Button> inButton) { _button = inButton; }

protected:
    void Awake() override;
    void Start() override;

private:
    void OpenLink();

    const PlatformIcon* _defaultPlatformIcon = nullptr;
    std::vector<const PlatformIcon*> _platformIcons;
    Handle<Image> _backgroundImage;
    Handle<TextLabel> _iconImage;
    Handle<Button> _button;
    const PlatformIcon* _currentPlatformIcon = nullptr;
};
