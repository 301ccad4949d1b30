#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

#include <string>

// One bar of a graph: its image, coloured by its value, and a label with the value as a whole percentage.
class GraphBar : public Component
{
public:
    // The colour blends from _emptyColor at 0 to _fullColor at 1, the fraction held to 0..1.
    void UpdateColors(float inPercentage);
    // The percentage cut toward zero: 0.876 shows 87.
    void UpdatePercentage(float inPercentage);

    static std::string PercentageText(float inPercentage);

    // Set up before the object is created (template code), as the editor would.
    void SetImage(Handle<Image> inImage) { _image = inImage; }
    void SetText(Handle<TextLabel> inText) { _text = inText; }
    void SetFullColor(const Color& inColor) { _fullColor = inColor; }
    void SetEmptyColor(const Color& inColor) { _emptyColor = inColor; }

protected:
    void Awake() override;

private:
    Handle<Image> _image;
    Handle<TextLabel> _text;
    Color _fullColor;
    Color _emptyColor;
};
