#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/TextLabel.h"
#include "game/localization/AbstractPlayerData.h"

#include <string>

// The symbol of the player's gender, an emoji on its picture label; Other leaves the picture as it is.
class PlayerGender : public AbstractPlayerData
{
public:
    void Subscribe() override;
    void UpdateDisplayedData() override;

    // Set up before the object is created (template code), as the editor would.
    void SetImage(Handle<TextLabel> inImage) { _image = inImage; }
    void SetMaleSymbol(std::string inSymbol) { _maleSymbol = std::move(inSymbol); }
    void SetFemaleSymbol(std::string inSymbol) { _femaleSymbol = std::move(inSymbol); }

protected:
    void Awake() override;

private:
    Handle<TextLabel> _image;
    std::string _maleSymbol;
    std::string _femaleSymbol;
};
