#include "PlayerGender.h"

#include "game/common/DebugUtils.h"
#include "game/profile/PlayerData.h"

void PlayerGender::Awake()
{
    DebugUtils::CheckAssign(_image, "_image");
    DebugUtils::CheckAssign(!_maleSymbol.empty(), "_maleSymbol");
    DebugUtils::CheckAssign(!_femaleSymbol.empty(), "_femaleSymbol");
}

void PlayerGender::Subscribe()
{
    ListenTo(PlayerData::OnGenderChanged);
}

void PlayerGender::UpdateDisplayedData()
{
    if (!_image)
    {
        return;
    }
    switch (PlayerData::CurrentData.Gender)
    {
    case eGender::Male:
        _image->SetText(_maleSymbol);
        break;
    case eGender::Female:
        _image->SetText(_femaleSymbol);
        break;
    default:
        break;
    }
}
