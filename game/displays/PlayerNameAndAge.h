#pragma once

#include "game/localization/AbstractPlayerDataText.h"

// The player's name and age: "Ana, 21".
class PlayerNameAndAge : public AbstractPlayerDataText
{
public:
    void Subscribe() override;
    std::string GetData() override;
};
