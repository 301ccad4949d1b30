#include "GenderSelectionController.h"

#include "game/common/DebugUtils.h"
#include "game/profile/PlayerData.h"

#include "engine/core/GameObject.h"

void GenderSelectionController::Awake()
{
    DebugUtils::CheckAssign(_maleButton, "_maleButton");
    DebugUtils::CheckAssign(_femaleButton, "_femaleButton");
}

void GenderSelectionController::Start()
{
    if (_maleButton)
    {
        _maleImage = _maleButton->GetGameObject().GetComponent<Image>();
        _maleButton->OnClick.AddListener(this, &GenderSelectionController::ChooseMale);
    }
    if (_femaleButton)
    {
        _femaleImage = _femaleButton->GetGameObject().GetComponent<Image>();
        _femaleButton->OnClick.AddListener(this, &GenderSelectionController::ChooseFemale);
    }
    if (_maleImage)
    {
        _originalMaleColor = _maleImage->GetColor();
    }
    if (_femaleImage)
    {
        _originalFemaleColor = _femaleImage->GetColor();
    }
    PlayerData::OnGenderChanged.AddListener(this, &GenderSelectionController::UpdateGenderDisplay);
    UpdateGenderDisplay();
}

void GenderSelectionController::OnDestroy()
{
    PlayerData::OnGenderChanged.RemoveListener(this, &GenderSelectionController::UpdateGenderDisplay);
}

void GenderSelectionController::UpdateGenderDisplay()
{
    Highlight(PlayerData::CurrentData.Gender, true);
}

void GenderSelectionController::Highlight(eGender inGender, bool inVisualOnly)
{
    if (!_maleImage || !_femaleImage)
    {
        return;
    }
    const bool male = inGender == eGender::Male;
    _maleImage->SetColor(male ? _originalMaleColor : _deselectedColor);
    _femaleImage->SetColor(male ? _deselectedColor : _originalFemaleColor);
    if (!inVisualOnly)
    {
        PlayerData::SetGender(inGender);
    }
}
