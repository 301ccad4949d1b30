#include "ProgressBarColorChanger.h"

#include "ProgressBar.h"

#include "game/common/DebugUtils.h"

#include "engine/core/GameObject.h"

#include <algorithm>

void ProgressBarColorChanger::Awake()
{
    const ProgressBar* bar = GetGameObject().GetComponent<ProgressBar>();
    _image = bar != nullptr ? bar->GetImage() : nullptr;
    if (!_image && bar != nullptr)
    {
        // The bar takes the image of its own object at its creation, which may not have run yet.
        _image = GetGameObject().GetComponent<Image>();
    }
    DebugUtils::CheckAssign(_image, "_image");
}

void ProgressBarColorChanger::Start()
{
    InitializeImageColor();
}

void ProgressBarColorChanger::UpdateImageColor(float inPercentage)
{
    if (_image)
    {
        _image->SetColor(Color::Lerp(_fullColor, _emptyColor, std::clamp(inPercentage, 0.0f, 1.0f)));
    }
}

void ProgressBarColorChanger::InitializeImageColor()
{
    if (_image)
    {
        _image->SetColor(_fullColor);
    }
}
