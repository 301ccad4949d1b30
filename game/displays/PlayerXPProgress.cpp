#include "PlayerXPProgress.h"

#include "game/common/DebugUtils.h"
#include "game/profile/GameData.h"

#include "engine/core/GameObject.h"

void PlayerXPProgress::Awake()
{
    _progressBar = GetGameObject().GetComponent<ProgressBar>();
    DebugUtils::CheckAssign(_progressBar, "_progressBar");
}

void PlayerXPProgress::Subscribe()
{
    ListenTo(GameData::OnPlayerXPChanged);
}

void PlayerXPProgress::UpdateDisplayedData()
{
    if (_progressBar)
    {
        _progressBar->SetProgress(Progress());
    }
}

float PlayerXPProgress::Progress()
{
    const int required = GameData::GetRequiredXP();
    // A level of 0 or below (only a damaged file gives one) needs nothing: the bar shows full rather than
    // dividing by zero.
    if (required <= 0)
    {
        return 1.0f;
    }
    return static_cast<float>(GameData::CurrentData.XP) / static_cast<float>(required);
}
