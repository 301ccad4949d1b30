#pragma once

#include "UIPanel.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/localization/SimpleLocalizedTextDisplay.h"

// A new level is a moment: a short full-screen panel ("Level 3!") with its fanfare, closed by a tap or after
// SHOW_SECONDS of real time. Only a rise of the level counts, not a reset or a load.
class LevelUpCelebration : public Component
{
public:
    static constexpr float SHOW_SECONDS = 2.5f;

    // Set up before the object is created (template code), as the editor would. The text fills in the new
    // level for "{0}".
    void SetParts(UIPanel* inPanel, SimpleLocalizedTextDisplay* inLevelText, AudioSource* inFanfare);

    void Celebrate(int inLevel);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnLevelChanged();

    Handle<UIPanel> _panel;
    Handle<SimpleLocalizedTextDisplay> _levelText;
    Handle<AudioSource> _fanfare;
    int _level = 0;
};
