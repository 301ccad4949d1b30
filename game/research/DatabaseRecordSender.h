#pragma once

#include "RecordSender.h"
#include "UploadWorker.h"

// Sends the records straight to the research database with its login, on the upload worker thread.
class DatabaseRecordSender : public RecordSender
{
public:
    explicit DatabaseRecordSender(std::shared_ptr<const UploadWorker::Job> inJob) : _job(std::move(inJob)) {}

    bool IsDone() override { return _job->Finished.load(std::memory_order_acquire); }
    bool Failed() const override { return _job->Failed; }
    const std::string& Error() const override { return _job->Error; }
    const std::vector<std::string>& LeftOut() const override { return _job->LeftOut; }

private:
    std::shared_ptr<const UploadWorker::Job> _job;
};
