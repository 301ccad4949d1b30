/*
 * Makes a single attempt, at Start, and only when the stored failure flag is set; the flag is read
 * here but not cleared.
 */
#include "DataRetryer.h"

#include "game/research/PrefsUtils.h"

#include "engine/core/Log.h"
#include "game/common/Constants.h"
#include "game/common/DebugUtils.h"

void DataRetryer::Awake()
{
    DebugUtils::CheckAssign(_shareDataButton, "_shareDataButton");
}

void DataRetryer::Start()
{
    if (!_shareDataButton || !PrefsUtils::GetBool(Constants::TAG_FAILEDTOSHAREDATA))
    {
        return;
    }
    _shareDataButton->ShareData(false);
    Log::Info("Retrying send data");
}
