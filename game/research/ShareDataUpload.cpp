#include "ShareDataUpload.h"

#include "PrefsUtils.h"
#include "RecordSender.h"
#ifdef SOLVENNE_DATABASE_CLIENT
#include "DataSender.h"
#endif
#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "game/common/Constants.h"
#include "game/profile/DataManager.h"

#include <exception>
#include <optional>
#include <stdexcept>

namespace
{
// A list file that exists but cannot be read is moved aside and reads as none. The upload must then fail:
// sending the other records alone would report success for records that never reached the database.
template <class T>
std::vector<T> ReadAllRecords(const std::string& inFileName, std::string& outText)
{
    const std::optional<std::string> text = TextFile::Read(Constants::FILE_PATH() + inFileName);
    std::optional<std::vector<T>> records = DataManager::GetObjectsFromJSON<T>(inFileName);
    if (!records && text && !text->empty())
    {
        throw std::runtime_error(inFileName + " cannot be read; it was moved aside");
    }
    outText = records ? text.value_or("") : "";
    return records.value_or(std::vector<T>{});
}
} // namespace

void ShareDataUpload::ShareData(bool inShowNotification)
{
    UploadRecords records;
    try
    {
        records.MemoryList =
            ReadAllRecords<MemoryListPacket>(Constants::FILE_NAME_MEMORYLISTPACKET, records.MemoryListText);
        records.Matching =
            ReadAllRecords<MatchingPacket>(Constants::FILE_NAME_MATCHINGPACKET, records.MatchingText);
    }
    catch (const std::exception& error)
    {
        // A record file that cannot be read fails the upload rather than sending the records without it.
        Log::Error(std::string("Data upload failed: ") + error.what());
        Log::Info("Data will be sent on next application open");
#ifdef SOLVENNE_DATABASE_CLIENT
        // The latest upload is this one, and it failed.
        DataSender::FailedToSendData = true;
#endif
        CompleteUpload(inShowNotification, true);
        return;
    }
    const std::string settingsFile = _deploymentSettingsFile.empty()
                                         ? Constants::FILE_PATH() + DeploymentSettings::FILE_NAME
                                         : _deploymentSettingsFile;
    _routine = StartRoutine(RefreshAssetBundlesRoutine(
        DeploymentSettings::Load(settingsFile), std::move(records),
        [this, inShowNotification](bool inFailed) { CompleteUpload(inShowNotification, inFailed); }));
}

Routine ShareDataUpload::RefreshAssetBundlesRoutine(DeploymentSettings inSettings, UploadRecords inRecords,
                                                    std::function<void(bool)> inCompletionAction)
{
    const std::unique_ptr<RecordSender> sender = RecordSender::Start(inSettings, std::move(inRecords));
    if (!sender)
    {
        co_return;
    }
    // The first look is in this very frame.
    while (!sender->IsDone())
    {
        co_await NextFrame{};
    }
    inCompletionAction(sender->Failed());
}

void ShareDataUpload::CompleteUpload(bool inShowNotification, bool inFailed)
{
    PrefsUtils::SetBool(Constants::TAG_FAILEDTOSHAREDATA, inFailed);
    if (inShowNotification)
    {
        OnShareDataFinished.Invoke(inFailed);
    }
}
