/*
 * Sends the record files to the upload service in one HTTP request and turns the answer into an
 * error text or counts per table. The constructor either ends the upload at once or starts the
 * request; after that the owner has to keep calling IsDone, which reads the answer when it has
 * come. Both ways end in Finish, which sets the state that Failed and Error report. A request
 * still running when the sender is destroyed moves to a static list.
 */
#include "ServiceRecordSender.h"

#include "RecordTypes.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>
#include <vector>

ServiceRecordSender::ServiceRecordSender(const DeploymentSettings& inSettings, const UploadRecords& inRecords,
                                         bool inDryRun)
    : _dryRun(inDryRun)
{
    // Checked before the settings, so having nothing to send succeeds even on a copy that is not
    // set up.
    if (inRecords.IsEmpty())
    {
        // An empty list says that there was nothing to count, unlike no list, which means the
        // counts are not known.
        _counts.emplace();
        Finish("");
        return;
    }
    // Has to come before the plain IsUsable check below, because settings that name the database
    // can be usable too and still offer no service to post to.
    if (!inSettings.UsesService())
    {
        Finish(inSettings.IsUsable() ? "this build sends records only through the upload service, and the "
                                       "deployment settings name the database instead"
                                     : inSettings.Problem());
        return;
    }
    if (!inSettings.IsUsable())
    {
        Finish(inSettings.Problem());
        return;
    }
    _request = HttpRequest::Post(
        inSettings.ServiceUrl() + (inDryRun ? DRY_RUN_PATH : UPLOAD_PATH),
        {{"Authorization", "Bearer " + inSettings.ServiceToken()}, {"Content-Type", "application/json"}},
        Body(inRecords), TIMEOUT_SECONDS);
}

namespace
{
// The requests whose senders went before their answers came; each is dropped once it has ended, and the
// rest when the process ends.
std::vector<std::unique_ptr<HttpRequest>>& AbandonedRequests()
{
    static std::vector<std::unique_ptr<HttpRequest>> requests;
    return requests;
}
} // namespace

ServiceRecordSender::~ServiceRecordSender()
{
    std::vector<std::unique_ptr<HttpRequest>>& abandoned = AbandonedRequests();
    std::erase_if(abandoned,
                  [](const std::unique_ptr<HttpRequest>& inRequest) { return inRequest->IsDone(); });
    // A request that has ended stays in the member and is destroyed with the sender.
    if (_request && !_request->IsDone())
    {
        abandoned.push_back(std::move(_request));
    }
}

bool ServiceRecordSender::IsDone()
{
    // Testing _done first means the answer is read and logged once, however often the owner asks.
    // It also covers uploads that ended in the constructor and have no request.
    if (!_done && _request && _request->IsDone())
    {
        std::string error = ErrorOf(_request->Response());
        if (error.empty())
        {
            // Counts that cannot be read do not fail the upload, as the records are stored by
            // then.
            ReadCounts(_request->Response().Body);
        }
        Finish(std::move(error));
    }
    return _done;
}

std::string ServiceRecordSender::Body(const UploadRecords& inRecords)
{
    // The files' own text goes in unchanged, so the service stores exactly what the phone recorded.
    std::string body =
        R"({"Installation":)" + nlohmann::json(inRecords.Installation()).dump() + R"(,"Records":{)";
    bool first = true;
    for (const UploadRecords::File& file : inRecords.Files)
    {
        // A name without a value would make the whole body invalid JSON.
        if (file.Text.empty())
        {
            continue;
        }
        // The names without their leading "/".
        const std::string name = file.Rows.FileName.substr(file.Rows.FileName.starts_with('/') ? 1 : 0);
        body += (first ? "" : ",") + nlohmann::json(name).dump() + ":" + file.Text;
        // Cleared once a file is written, not by index, so skipping the first file leaves no
        // leading comma.
        first = false;
    }
    return body + "}}";
}

void ServiceRecordSender::Finish(std::string inError)
{
    _done = true;
    _error = std::move(inError);
    if (_error.empty())
    {
        Log::Info(_dryRun ? "Dry run of the upload ended; nothing was written" : "Data sent successfully");
        return;
    }
    Log::Error("Data upload failed: " + _error);
    Log::Info("Data will be sent on next application open");
}

void ServiceRecordSender::ReadCounts(const std::string& inAnswer)
{
    // With exceptions turned off, text that is not JSON gives a discarded value, which fails the
    // is_object test below.
    const nlohmann::json answer = nlohmann::json::parse(inAnswer, nullptr, false);
    const char* sentName = _dryRun ? "WouldStore" : "Stored";
    if (!answer.is_object() || !answer.contains(sentName) || !answer[sentName].is_object() ||
        !answer.contains("AlreadyThere") || !answer["AlreadyThere"].is_object())
    {
        return;
    }
    const nlohmann::json& sent = answer[sentName];
    const nlohmann::json& alreadyThere = answer["AlreadyThere"];
    std::vector<DataSender::TableCount> counts;
    // In upload order; a count that is not a whole number leaves the counts untold.
    for (const RecordType& type : RecordTypes::All())
    {
        if (!sent.contains(type.Table))
        {
            continue;
        }
        if (!sent[type.Table].is_number_integer() || !alreadyThere.contains(type.Table) ||
            !alreadyThere[type.Table].is_number_integer())
        {
            return;
        }
        counts.push_back(
            {type.Table, sent[type.Table].get<int64_t>(), alreadyThere[type.Table].get<int64_t>()});
    }
    // Set in one go at the end, so an early return leaves no partial list behind.
    _counts = std::move(counts);
}

std::string ServiceRecordSender::ErrorOf(const HttpResponse& inResponse) const
{
    if (inResponse.Status == 200)
    {
        // A service that took the dry run's request for an upload would have written.
        const nlohmann::json answer = nlohmann::json::parse(inResponse.Body, nullptr, false);
        if (_dryRun && !(answer.is_object() && answer.contains("DryRun") && answer["DryRun"] == true))
        {
            return "the upload service did not answer as for a dry run";
        }
        return "";
    }
    if (inResponse.Status == 0)
    {
        return "the upload service could not be reached: " + inResponse.Error;
    }
    // Must precede the general message, which would not say that the dry run itself is what the
    // service lacks.
    if (_dryRun && inResponse.Status == 404)
    {
        return "the upload service offers no dry run (it answered 404); nothing was written";
    }
    std::string error = "the upload service answered " + std::to_string(inResponse.Status);
    const nlohmann::json reply = nlohmann::json::parse(inResponse.Body, nullptr, false);
    // A reply of another shape is ignored and the message ends with the status, as in "the upload
    // service answered 500".
    if (reply.is_object() && reply.contains("Error") && reply["Error"].is_string())
    {
        error += ": " + reply["Error"].get<std::string>();
    }
    return error;
}
