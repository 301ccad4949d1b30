#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"

#include <utility>
#include <vector>

// Pins one colour onto a list of images every frame, whatever else sets them.
class PersistentColor : public Component
{
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& inColorToSet) { _color = inColorToSet; }
    void SetImages(std::vector<Handle<Image>> inImages) { _images = std::move(inImages); }

protected:
    void Update() override;

private:
    Color _color;
    std::vector<Handle<Image>> _images;
};
