/*
 * Watches the player's level and opens a panel with a fanfare when it rises. _level holds the last
 * level seen; OnLevelChanged compares against it and calls Celebrate on a rise, which also starts
 * the timer that closes the panel.
 */
#include "LevelUpCelebration.h"

#include "game/common/DebugUtils.h"
#include "game/common/DelayUtils.h"
#include "game/profile/GameData.h"

#include <string>

void LevelUpCelebration::SetParts(UIPanel* inPanel, SimpleLocalizedTextDisplay* inLevelText, AudioSource* inFanfare)
{
    _panel = inPanel;
    _levelText = inLevelText;
    _fanfare = inFanfare;
}

void LevelUpCelebration::Start()
{
    DebugUtils::CheckAssign(_panel, "_panel");
    DebugUtils::CheckAssign(_levelText, "_levelText");
    // Taken before listening, so the level the player already has is not celebrated.
    _level = GameData::CurrentData.Level;
    GameData::OnPlayerLevelChanged.AddListener(this, &LevelUpCelebration::OnLevelChanged);
}

void LevelUpCelebration::OnDestroy()
{
    GameData::OnPlayerLevelChanged.RemoveListener(this, &LevelUpCelebration::OnLevelChanged);
}

void LevelUpCelebration::OnLevelChanged()
{
    const int level = GameData::CurrentData.Level;
    if (level > _level)
    {
        Celebrate(level);
    }
    // Falls are stored too: after level 5, a reset to 1 and then a rise to 2 celebrates 2.
    _level = level;
}

void LevelUpCelebration::Celebrate(int inLevel)
{
    if (_levelText)
    {
        _levelText->SetArguments({std::to_string(inLevel)});
    }
    if (_fanfare)
    {
        _fanfare->Play();
    }
    if (_panel)
    {
        _panel->OnOpened();
    }
    // Ends the earlier close timer; with a second rise 2 s after the first, it would shut the new
    // panel after 0.5 s.
    StopAllRoutines();
    StartRoutine(DelayUtils::DelayedAction(
        [panel = _panel]
        {
            if (panel)
            {
                panel->Close();
            }
        },
        SHOW_SECONDS, true));
}
