#include "DataLoader.h"

#include "GameData.h"
#include "PlayerData.h"

#include <exception>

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
    // A failed progress load (its final write, say) must not leave the profile at its defaults: the start
    // flow would then take this for a first start and save a new identifier over the stored profile.
    std::exception_ptr progressError;
    try
    {
        GameData::Load();
    }
    catch (...)
    {
        progressError = std::current_exception();
    }
    PlayerData::Load();
    if (progressError)
    {
        std::rethrow_exception(progressError);
    }
}

void DataLoader::SetFirstStart(bool inShown)
{
    PlayerData::SetFirstStart(inShown);
}
