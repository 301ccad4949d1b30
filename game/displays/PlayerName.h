/*
 * Declares a text label that follows the name in the profile.
 */
#pragma once

#include "game/localization/AbstractPlayerDataText.h"

// The player's name.
class PlayerName : public AbstractPlayerDataText
{
public:
    void Subscribe() override;
    std::string GetData() override;
};
