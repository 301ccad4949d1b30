#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"

// Tints the image of the progress bar on its own object between two colours.
class ProgressBarColorChanger : public Component
{
public:
    // The colour blends from _fullColor at 0 to _emptyColor at 1.
    void UpdateImageColor(float inPercentage);
    void InitializeImageColor();

    void SetFullColor(const Color& inColor) { _fullColor = inColor; }
    void SetEmptyColor(const Color& inColor) { _emptyColor = inColor; }

protected:
    void Awake() override;
    void Start() override;

private:
    Color _fullColor;
    Color _emptyColor;
    Handle<Image> _image;
};
