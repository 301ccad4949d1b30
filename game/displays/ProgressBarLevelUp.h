#pragma once

#include "ProgressBar.h"

// The experience bar that turns gathered experience into levels: when its easing ends full and the progress
// store allows it, it raises the level. It then starts again from empty, so the new level's fill (set by
// whoever shows the experience) eases up from nothing; a fill that is full again ends in the next level-up,
// and so on until the experience is spent, one level-up after another.
class ProgressBarLevelUp : public ProgressBar
{
public:
    bool ControlsLevelUp() const { return _controlsLevelUp; }
    void SetControlsLevelUp(bool inControlsLevelUp) { _controlsLevelUp = inControlsLevelUp; }

protected:
    void OnProgressBarFinishedLerping() override;

private:
    bool _controlsLevelUp = false;
    // The store tells the listeners while it levels up; the bar must not start another level-up inside it.
    bool _levelingUp = false;
};
