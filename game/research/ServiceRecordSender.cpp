#include "ServiceRecordSender.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>
#include <vector>

ServiceRecordSender::ServiceRecordSender(const DeploymentSettings& inSettings, const UploadRecords& inRecords)
{
    if (inRecords.IsEmpty())
    {
        Finish("");
        return;
    }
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
        inSettings.ServiceUrl() + UPLOAD_PATH,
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
    if (_request && !_request->IsDone())
    {
        abandoned.push_back(std::move(_request));
    }
}

bool ServiceRecordSender::IsDone()
{
    if (!_done && _request && _request->IsDone())
    {
        Finish(ErrorOf(_request->Response()));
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
        if (file.Text.empty())
        {
            continue;
        }
        // The names without their leading "/".
        const std::string name = file.Rows.FileName.substr(file.Rows.FileName.starts_with('/') ? 1 : 0);
        body += (first ? "" : ",") + nlohmann::json(name).dump() + ":" + file.Text;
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
        Log::Info("Data sent successfully");
        return;
    }
    Log::Error("Data upload failed: " + _error);
    Log::Info("Data will be sent on next application open");
}

std::string ServiceRecordSender::ErrorOf(const HttpResponse& inResponse)
{
    if (inResponse.Status == 200)
    {
        return "";
    }
    if (inResponse.Status == 0)
    {
        return "the upload service could not be reached: " + inResponse.Error;
    }
    std::string error = "the upload service answered " + std::to_string(inResponse.Status);
    const nlohmann::json reply = nlohmann::json::parse(inResponse.Body, nullptr, false);
    if (reply.is_object() && reply.contains("Error") && reply["Error"].is_string())
    {
        error += ": " + reply["Error"].get<std::string>();
    }
    return error;
}
