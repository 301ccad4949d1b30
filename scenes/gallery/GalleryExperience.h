#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/TextLabel.h"

class ProgressBarLevelUp;

// Shows the progress store's experience on the gallery's level-up bar and its level and experience on a
// label, following the store's events; the bar raises the level when it fills.
class GalleryExperience : public Component
{
public:
    Handle<ProgressBarLevelUp> Bar;
    Handle<TextLabel> Figure;

    // "Level 2 · 40 / 200 XP".
    static std::string FigureText();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();
};
