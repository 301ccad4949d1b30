/*
 * Runs one level-up for an easing that ends on a full bar and does nothing otherwise.
 */
#include "ProgressBarLevelUp.h"

#include "game/profile/GameData.h"

#include "engine/core/GameObject.h"

void ProgressBarLevelUp::OnProgressBarFinishedLerping()
{
    ProgressBar::OnProgressBarFinishedLerping();
    if (!_controlsLevelUp || _levelingUp || _value < 1.0f || !GameData::CanLevelUp())
    {
        return;
    }
    // Emptied before LevelUp, so a fill that a listener sets during that call is not overwritten.
    if (_image)
    {
        _targetImageScale.x = TargetScaleFor(0.0f);
        _image->GetGameObject().LocalScale.x = _targetImageScale.x;
    }
    _levelingUp = true;
    GameData::LevelUp();
    _levelingUp = false;
}
