/*
 * Writes the symbol that matches the profile's gender onto a picture label, again after each
 * gender change; the symbols and the label must be set before Awake checks them.
 */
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
    // No symbol for Other, nor before a gender is given.
    const std::optional<eGender> gender = PlayerData::CurrentData.Gender;
    // An empty optional equals neither value, so it falls through to the empty string.
    _image->SetText(gender == eGender::Male     ? _maleSymbol
                    : gender == eGender::Female ? _femaleSymbol
                                                : std::string());
}
