#include "ShareDataUpload.h"

#include "DataSender.h"
#include "PacketData.h"
#include "PrefsUtils.h"
#include "RecordTypes.h"
#include "UploadWorker.h"
#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "game/common/Constants.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>

namespace
{
// A list file that exists but cannot be read is moved aside and reads as none. The upload must then fail:
// sending the other records alone would report success for records that never reached the database.
DataSender::TableRows ReadAllRecords(const RecordType& inType)
{
    const std::optional<std::string> text = TextFile::Read(Constants::FILE_PATH() + inType.FileName);
    std::optional<std::vector<ResearchRow>> rows = inType.ReadFromDataFolder();
    if (!rows && text && !text->empty())
    {
        throw std::runtime_error(inType.FileName + " cannot be read; it was moved aside");
    }
    return {inType.Table, inType.FileName, rows.value_or(std::vector<ResearchRow>{})};
}
} // namespace

void ShareDataUpload::ShareData(bool inShowNotification)
{
    std::vector<DataSender::TableRows> tables;
    try
    {
        for (const RecordType& type : RecordTypes::All())
        {
            tables.push_back(ReadAllRecords(type));
        }
    }
    catch (const std::exception& error)
    {
        // A record file that cannot be read fails the upload rather than sending the records without it.
        Log::Error(std::string("Data upload failed: ") + error.what());
        Log::Info("Data will be sent on next application open");
        // The latest upload is this one, and it failed.
        DataSender::FailedToSendData = true;
        CompleteUpload(inShowNotification, eShareDataOutcome::Failed);
        return;
    }
    const bool sessionKept = PacketData::RoundsNotKept() == 0;
    if (std::all_of(tables.begin(), tables.end(),
                    [](const DataSender::TableRows& inTable) { return inTable.Rows.empty(); }))
    {
        Log::Info(sessionKept ? "Data is not sent: there are no records to send"
                              : "Data is not sent: there are no records to send, and " +
                                    std::to_string(PacketData::RoundsNotKept()) +
                                    " records of this session could not be saved");
        DataSender::FailedToSendData = false;
        CompleteUpload(inShowNotification,
                       sessionKept ? eShareDataOutcome::NothingToSend : eShareDataOutcome::NothingKept);
        return;
    }
    const std::string settingsFile = _deploymentSettingsFile.empty()
                                         ? Constants::FILE_PATH() + DeploymentSettings::FILE_NAME
                                         : _deploymentSettingsFile;
    DeploymentSettings settings = DeploymentSettings::Load(settingsFile);
    if (!settings.IsUsable())
    {
        Log::Error("Data is not sent: this copy of the game is not set up to send data (" +
                   settings.Problem() + ")");
        DataSender::FailedToSendData = true;
        CompleteUpload(inShowNotification, eShareDataOutcome::NotSetUp);
        return;
    }
    _routine = StartRoutine(RefreshAssetBundlesRoutine(
        std::move(settings), std::move(tables),
        [this, inShowNotification, sessionKept](bool inFailed)
        {
            CompleteUpload(inShowNotification, inFailed      ? eShareDataOutcome::Failed
                                               : sessionKept ? eShareDataOutcome::Sent
                                                             : eShareDataOutcome::SentSessionNotKept);
        }));
}

Routine ShareDataUpload::RefreshAssetBundlesRoutine(DeploymentSettings inSettings,
                                                    std::vector<DataSender::TableRows> inTables,
                                                    std::function<void(bool)> inCompletionAction)
{
    const std::shared_ptr<const UploadWorker::Job> job =
        UploadWorker::Start(std::move(inSettings), std::move(inTables));
    if (!job)
    {
        co_return;
    }
    // The first look is in this very frame.
    while (!job->Finished.load(std::memory_order_acquire))
    {
        co_await NextFrame{};
    }
    inCompletionAction(job->Failed);
}

void ShareDataUpload::CompleteUpload(bool inShowNotification, eShareDataOutcome inOutcome)
{
    try
    {
        PrefsUtils::SetBool(Constants::TAG_FAILEDTOSHAREDATA, inOutcome == eShareDataOutcome::Failed ||
                                                                  inOutcome == eShareDataOutcome::NotSetUp);
    }
    catch (const std::runtime_error& error)
    {
        // A data folder that cannot be written keeps no flag; the player is still told how the upload ended.
        Log::Warning(std::string("The outcome of the upload is not stored: ") + error.what());
    }
    if (inShowNotification)
    {
        OnShareDataFinished.Invoke(inOutcome);
    }
}
