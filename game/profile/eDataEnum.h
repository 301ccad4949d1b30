#pragma once

// Which store's file a reset button deletes.
enum class eDataEnum
{
    Game = 0,
    Player = 1
};
