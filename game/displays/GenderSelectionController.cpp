/*
 * Keeps the colours of up to three buttons in step with the gender stored in PlayerData. A tap
 * only calls PlayerData::SetGender; the colours follow when OnGenderChanged reaches
 * UpdateGenderDisplay, which passes the stored value to Highlight. A button's index in _buttons is
 * also its eGender value, so the two orders must match.
 */
#include "GenderSelectionController.h"

#include "game/common/DebugUtils.h"
#include "game/profile/PlayerData.h"

#include "engine/core/GameObject.h"

void GenderSelectionController::Awake()
{
    DebugUtils::CheckAssign(_buttons[0].Control, "_maleButton");
    DebugUtils::CheckAssign(_buttons[1].Control, "_femaleButton");
}

void GenderSelectionController::Start()
{
    for (std::size_t i = 0; i < _buttons.size(); ++i)
    {
        GenderButton& button = _buttons[i];
        if (!button.Control)
        {
            continue;
        }
        button.Background = button.Control->GetGameObject().GetComponent<Image>();
        if (button.Background)
        {
            // Read before the first UpdateGenderDisplay, which may overwrite it; otherwise the
            // deselected colour would be kept as the original.
            button.OriginalColor = button.Background->GetColor();
        }
        const eGender gender = static_cast<eGender>(i);
        // This listener is a lambda without an owner, so its token is kept for OnDestroy to remove
        // it.
        button.Click = button.Control->OnClick.AddListener([gender] { PlayerData::SetGender(gender); });
    }
    PlayerData::OnGenderChanged.AddListener(this, &GenderSelectionController::UpdateGenderDisplay);
    UpdateGenderDisplay();
}

void GenderSelectionController::OnDestroy()
{
    PlayerData::OnGenderChanged.RemoveListener(this, &GenderSelectionController::UpdateGenderDisplay);
    for (GenderButton& button : _buttons)
    {
        if (button.Control)
        {
            button.Control->OnClick.RemoveListener(button.Click);
        }
    }
}

void GenderSelectionController::UpdateGenderDisplay()
{
    Highlight(PlayerData::CurrentData.Gender);
}

void GenderSelectionController::Highlight(std::optional<eGender> inGender)
{
    for (std::size_t i = 0; i < _buttons.size(); ++i)
    {
        GenderButton& button = _buttons[i];
        if (button.Background)
        {
            const bool chosen = inGender && static_cast<std::size_t>(*inGender) == i;
            button.Background->SetColor(chosen ? button.OriginalColor : _deselectedColor);
        }
    }
}
