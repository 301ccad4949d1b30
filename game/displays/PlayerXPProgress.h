#pragma once

#include "ProgressBar.h"

#include "engine/core/Handle.h"
#include "game/localization/AbstractPlayerData.h"

// Fills the bar of its own object with the experience gathered toward the next level; the fill may pass 1
// while a level-up is due, which a level-up bar then performs.
class PlayerXPProgress : public AbstractPlayerData
{
public:
    void Subscribe() override;
    void UpdateDisplayedData() override;

    // The share of the level's required experience gathered; full when a level needs none.
    static float Progress();

protected:
    void Awake() override;

private:
    Handle<ProgressBar> _progressBar;
};
