#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>
// One HTTP POST that runs without blocking the frame: start it, then poll IsDone() once a frame.
struct HttpResponse
{
    int Status = 0;          // 0 when no answer came (no connection, time-out); Error says why
    std::string Body;
    std::string Error;
};
class HttpRequest
{
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;
    static std::unique_ptr<HttpRequest> Post(const std::string& inUrl, const Headers& inHeaders,
                                             std::string inBody, double inTimeoutSeconds);
    virtual ~HttpRequest() = default;
    virtual bool IsDone() const = 0;
    virtual const HttpResponse& Response() const = 0; // valid once IsDone()
};
