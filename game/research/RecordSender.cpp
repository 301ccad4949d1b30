/*
 * Picks the upload route: the database worker when its client is built in and the settings do not
 * use the service, otherwise the service.
 */
#include "RecordSender.h"

#include "ServiceRecordSender.h"

#ifdef SOLVENNE_DATABASE_CLIENT
#include "DatabaseRecordSender.h"
#endif

std::unique_ptr<RecordSender> RecordSender::Start(const DeploymentSettings& inSettings,
                                                  UploadRecords inRecords)
{
#ifdef SOLVENNE_DATABASE_CLIENT
    if (!inSettings.UsesService())
    {
        std::shared_ptr<const UploadWorker::Job> job = UploadWorker::Start(inSettings, inRecords.Tables());
        // No job means the worker did not start, and the caller gets null.
        return job ? std::make_unique<DatabaseRecordSender>(std::move(job)) : nullptr;
    }
#endif
    // A build without the database client refuses database settings there.
    return std::make_unique<ServiceRecordSender>(inSettings, inRecords);
}
