/*
 * Copies the level and experience held in GameData to a bar and a label. Start subscribes to the
 * two store events and draws the first state; both events then lead to the same Refresh, which
 * reads the store anew instead of taking values from the event.
 */
#include "GalleryExperience.h"

#include "game/displays/ProgressBarLevelUp.h"
#include "game/profile/GameData.h"

#include <string>

std::string GalleryExperience::FigureText()
{
    return "Level " + std::to_string(GameData::CurrentData.Level) + " · " +
           std::to_string(GameData::CurrentData.XP) + " / " + std::to_string(GameData::GetRequiredXP()) +
           " XP";
}

void GalleryExperience::Start()
{
    GameData::OnPlayerXPChanged.AddListener(this, &GalleryExperience::Refresh);
    GameData::OnPlayerLevelChanged.AddListener(this, &GalleryExperience::Refresh);
    // The stored experience shows at once; what is gained later eases in.
    if (ProgressBarLevelUp* bar = Bar.Get())
    {
        bar->SetSmoothLerp(false);
        Refresh();
        bar->SetSmoothLerp(true);
    }
}

void GalleryExperience::OnDestroy()
{
    // Takes back both subscriptions made in Start, so that a later event does not call a destroyed
    // component.
    GameData::OnPlayerXPChanged.RemoveListener(this, &GalleryExperience::Refresh);
    GameData::OnPlayerLevelChanged.RemoveListener(this, &GalleryExperience::Refresh);
}

void GalleryExperience::Refresh()
{
    const int required = GameData::GetRequiredXP();
    if (ProgressBarLevelUp* bar = Bar.Get())
    {
        // The casts keep the fraction: 40 / 200 in integers would be 0, not 0.2. A requirement of
        // zero or less shows a full bar instead of dividing by it.
        bar->SetProgress(required > 0
                             ? static_cast<float>(GameData::CurrentData.XP) / static_cast<float>(required)
                             : 1.0f);
    }
    if (TextLabel* figure = Figure.Get())
    {
        figure->SetText(FigureText());
    }
}
