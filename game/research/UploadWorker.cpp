/*
 * Keeps one worker thread and its latest job in a single process-wide object. Start shares the job
 * between the thread and the caller, and its Finished flag tells IsRunning when another may begin.
 */
#include "UploadWorker.h"

#include "DataSender.h"
#include "engine/core/Log.h"

#include <thread>

namespace
{
struct Worker
{
    std::thread Thread;
    std::shared_ptr<UploadWorker::Job> Current;

    ~Worker()
    {
        // Destroying a thread that is still joinable would terminate the process.
        if (Thread.joinable())
        {
            Thread.join();
        }
    }
};

Worker& TheWorker()
{
    static Worker worker;
    return worker;
}
} // namespace

std::shared_ptr<const UploadWorker::Job> UploadWorker::Start(DeploymentSettings inSettings,
                                                             std::vector<DataSender::TableRows> inTables)
{
    if (IsRunning())
    {
        Log::Warning("An upload is still running, so this upload is not started");
        return nullptr;
    }
    // A thread that has finished its job stays joinable until joined, and assigning over it below
    // would terminate the process.
    Wait();
    Worker& worker = TheWorker();
    auto job = std::make_shared<Job>();
    worker.Current = job;
    worker.Thread = std::thread(
        [job, settings = std::move(inSettings), tables = std::move(inTables)]
        {
            job->Failed = !DataSender::SendTables(settings, tables, job->Error, &job->LeftOut);
            // Stored last, with release, to pair with the acquire in IsRunning.
            job->Finished.store(true, std::memory_order_release);
        });
    return job;
}

bool UploadWorker::IsRunning()
{
    const Worker& worker = TheWorker();
    return worker.Current && !worker.Current->Finished.load(std::memory_order_acquire);
}

void UploadWorker::Wait()
{
    Worker& worker = TheWorker();
    if (worker.Thread.joinable())
    {
        worker.Thread.join();
    }
}
