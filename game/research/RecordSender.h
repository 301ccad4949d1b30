#pragma once

#include "DeploymentSettings.h"
#include "UploadRecords.h"

#include <memory>
#include <string>
#include <vector>

// One upload of an installation's records, to the research database or through the upload service, as the
// deployment settings say. It runs without blocking the frame: start it, then poll IsDone() once a frame.
class RecordSender
{
public:
    // None, with a log line, when it cannot start now (the database's one upload at a time is running).
    static std::unique_ptr<RecordSender> Start(const DeploymentSettings& inSettings, UploadRecords inRecords);

    virtual ~RecordSender() = default;
    virtual bool IsDone() = 0;
    // Valid once IsDone(): whether it failed, and why.
    virtual bool Failed() const = 0;
    virtual const std::string& Error() const = 0;
    // A note for each record left out of the upload (a text longer than its column).
    virtual const std::vector<std::string>& LeftOut() const = 0;
};
