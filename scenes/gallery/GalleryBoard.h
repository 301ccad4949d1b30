#pragma once

#include "GalleryCard.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <vector>

// Turns the gallery's cards over in waves, face down from left to right and back up again, so that the
// board moves while nobody touches it; pressed cards turn over on their own.
class GalleryBoard : public Component
{
public:
    static constexpr float FIRST_WAVE_SECONDS = 1.5f;
    static constexpr float CARD_STEP_SECONDS = 0.2f;
    static constexpr float HOLD_SECONDS = 1.6f;

    std::vector<Handle<GalleryCard>> Cards;

protected:
    void Start() override;

private:
    static Routine Waves(GalleryBoard* inSelf);
    static Routine Wave(GalleryBoard* inSelf, bool inFaceUp);
};
