#pragma once

#include "RecordSender.h"
#include "engine/platform/HttpRequest.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Sends the record files, as stored, to the upload service with the study's token; the service checks them
// and stores them with the database's login, which no installed copy holds.
class ServiceRecordSender : public RecordSender
{
public:
    // The whole upload, a large one over a slow mobile network included.
    static constexpr double TIMEOUT_SECONDS = 60.0;
    static constexpr const char* UPLOAD_PATH = "/v1/upload";
    static constexpr const char* DRY_RUN_PATH = "/v1/upload/dry-run";

    // With inDryRun the service checks and stores the records and rolls back, so nothing is written.
    ServiceRecordSender(const DeploymentSettings& inSettings, const UploadRecords& inRecords,
                        bool inDryRun = false);
    // A request still running is kept to its end, as the database's upload is when its owner goes: the
    // records may be stored though nobody reads the answer.
    ~ServiceRecordSender() override;

    bool IsDone() override;
    bool Failed() const override { return !_error.empty(); }
    const std::string& Error() const override { return _error; }
    // The service takes a request whole or refuses it, so it leaves nothing out.
    const std::vector<std::string>& LeftOut() const override { return _leftOut; }
    // Valid once IsDone() without failure: table by table, the rows the service stored (or in a dry run would
    // store) and those it already held as the same records. None from a service that does not tell them.
    const std::optional<std::vector<DataSender::TableCount>>& Counts() const { return _counts; }

    // The request's body: {"Installation": ..., "Records": {"<file name>": <the file's JSON>, ...}}.
    static std::string Body(const UploadRecords& inRecords);

private:
    void Finish(std::string inError);
    std::string ErrorOf(const HttpResponse& inResponse) const;
    // Reads the counts of a successful answer.
    void ReadCounts(const std::string& inAnswer);

    std::unique_ptr<HttpRequest> _request;
    bool _dryRun = false;
    bool _done = false;
    std::optional<std::vector<DataSender::TableCount>> _counts;
    std::string _error;
    const std::vector<std::string> _leftOut;
};
