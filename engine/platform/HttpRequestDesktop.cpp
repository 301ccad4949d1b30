/*
 * Sends one POST on a thread started by the constructor, which the owner follows through an atomic
 * flag. The thread fills _response and then sets _done with release order; IsDone reads it with
 * acquire order, so a caller that saw true may read Response. An address that cannot be split ends
 * the request at once, without a thread. The destructor stops the client and joins the thread.
 */
#include "HttpRequest.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <strings.h>
#include <thread>

namespace
{
// The request runs on a thread of its own with a cpp-httplib client; the frame only looks at the flag.
class HttpRequestDesktop : public HttpRequest
{
public:
    HttpRequestDesktop(const std::string& inUrl, const Headers& inHeaders, std::string inBody,
                       double inTimeoutSeconds)
    {
        std::string origin;
        std::string path;
        if (!SplitUrl(inUrl, origin, path))
        {
            // Reported like a failed connection, as an Error with Status 0; _done is set so that a
            // polling caller does not wait forever.
            _response.Error = "the address " + inUrl + " is not an http:// or https:// address";
            _done.store(true, std::memory_order_release);
            return;
        }
        _client = std::make_unique<httplib::Client>(origin);
        // The limit applies to connecting, reading and writing separately, so the whole request
        // can take longer than inTimeoutSeconds.
        const auto [seconds, microseconds] = Split(inTimeoutSeconds);
        _client->set_connection_timeout(seconds, microseconds);
        _client->set_read_timeout(seconds, microseconds);
        _client->set_write_timeout(seconds, microseconds);
        // A certificate that is not trusted fails the request: the body holds records and the token.
        _client->enable_server_certificate_verification(true);
        httplib::Headers headers;
        std::string contentType = "application/octet-stream";
        for (const auto& [name, value] : inHeaders)
        {
            // Post takes the content type as an argument of its own, so it is kept out of the
            // header list. Header names match in any letter case.
            if (::strcasecmp(name.c_str(), "Content-Type") == 0)
            {
                contentType = value;
            }
            else
            {
                headers.emplace(name, value);
            }
        }
        // Started last, once every member is built, since the thread uses them through this. It
        // owns its path, headers and body, because the constructor's locals are gone while it
        // sends.
        _thread = std::thread(
            [this, path, headers = std::move(headers), body = std::move(inBody),
             contentType = std::move(contentType)]
            {
                httplib::Result result = _client->Post(path, headers, body, contentType);
                if (result)
                {
                    // Any answer counts, so a 404 fills Status and Body and leaves Error empty.
                    _response.Status = result->status;
                    _response.Body = std::move(result->body);
                }
                else
                {
                    _response.Error = httplib::to_string(result.error());
                }
                _done.store(true, std::memory_order_release);
            });
    }

    ~HttpRequestDesktop() override
    {
        // There is no thread, and no client either, when the address was refused.
        if (_thread.joinable())
        {
            // Closes the socket, so a request given up on does not hold its owner until its time-out.
            _client->stop();
            _thread.join();
        }
    }

    bool IsDone() const override { return _done.load(std::memory_order_acquire); }
    const HttpResponse& Response() const override { return _response; }

private:
    // "https://host:port/path" into "https://host:port" and "/path".
    static bool SplitUrl(const std::string& inUrl, std::string& outOrigin, std::string& outPath)
    {
        const size_t schemeEnd = inUrl.find("://");
        if (schemeEnd == std::string::npos)
        {
            return false;
        }
        const std::string scheme = inUrl.substr(0, schemeEnd);
        if (scheme != "http" && scheme != "https")
        {
            return false;
        }
        const size_t pathStart = inUrl.find('/', schemeEnd + 3);
        outOrigin = inUrl.substr(0, pathStart);
        outPath = pathStart == std::string::npos ? "/" : inUrl.substr(pathStart);
        return outOrigin.size() > schemeEnd + 3;
    }

    static std::pair<time_t, time_t> Split(double inSeconds)
    {
        // 2.5 becomes 2 seconds and 500000 microseconds; a negative limit becomes zero.
        const double whole = std::floor(std::max(inSeconds, 0.0));
        return {static_cast<time_t>(whole), static_cast<time_t>((std::max(inSeconds, 0.0) - whole) * 1e6)};
    }

    std::unique_ptr<httplib::Client> _client;
    std::thread _thread;
    std::atomic<bool> _done = false;
    // Written by the thread before _done, read after it.
    HttpResponse _response;
};
} // namespace

std::unique_ptr<HttpRequest> HttpRequest::Post(const std::string& inUrl, const Headers& inHeaders,
                                               std::string inBody, double inTimeoutSeconds)
{
    return std::make_unique<HttpRequestDesktop>(inUrl, inHeaders, std::move(inBody), inTimeoutSeconds);
}
