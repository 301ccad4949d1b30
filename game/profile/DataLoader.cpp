#include "DataLoader.h"

#include "GameData.h"
#include "PlayerData.h"

void DataLoader::LoadOnce()
{
    if (Loaded)
    {
        return;
    }
    Load();
    Loaded = true;
}

void DataLoader::Load()
{
    GameData::Load();
    PlayerData::Load();
}

void DataLoader::SetFirstStart(bool inShown)
{
    PlayerData::SetFirstStart(inShown);
}
