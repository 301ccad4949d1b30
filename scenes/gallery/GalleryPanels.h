#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// Fades the gallery's row of panels in one by one, holds them, fades them out one by one and starts again,
// through the UIAnimatorSequence on its object.
class GalleryPanels : public Component
{
public:
    static constexpr float SHOWN_SECONDS = 3.0f;
    static constexpr float HIDDEN_SECONDS = 1.2f;

protected:
    void Start() override;

private:
    static Routine Cycle(GalleryPanels* inSelf);
};
