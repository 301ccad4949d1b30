#pragma once

#include "DataSender.h"
#include "DeploymentSettings.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

// Runs uploads on a worker thread, one at a time: two at once would interleave their removals and inserts of
// the same installation's rows. The thread belongs to the process, not to whoever asked, so an upload runs to
// its end even when the component that started it is gone; the process waits for it before it exits. Called
// from the main thread only.
class UploadWorker
{
public:
    struct Job
    {
        std::atomic<bool> Finished = false;
        // Set before Finished, so they may be read once Finished reads true.
        bool Failed = false;
        std::string Error;
        // A note for each record left out of the upload.
        std::vector<std::string> LeftOut;
    };

    // Starts DataSender::SendTables on a new worker thread. None, and a log line, when an upload is still
    // running.
    static std::shared_ptr<const Job> Start(DeploymentSettings inSettings,
                                            std::vector<DataSender::TableRows> inTables);
    static bool IsRunning();
    // Blocks until the running upload, if any, has ended.
    static void Wait();
};
