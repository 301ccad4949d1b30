#include "DataLoader.h"

#include "DataManager.h"
#include "GameData.h"
#include "PlayerData.h"
#include "game/common/Constants.h"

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
        // A round that a crash interrupted is completed first, so that the progress read next agrees with
        // the records.
        DataManager::RecoverInterruptedSave();
        for (const char* list : {Constants::FILE_NAME_MEMORYLISTPACKET, Constants::FILE_NAME_MATCHINGPACKET})
        {
            DataManager::RepairInterruptedAppend(list);
        }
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
