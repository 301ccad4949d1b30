/*
 * Hands one POST to emscripten_fetch and collects the answer in a heap object that the request and
 * the fetch share. Finish serves success and error alike and sets the flag that IsDone reads.
 * Whichever side ends last deletes the shared object: the destructor when the fetch is done,
 * Finish when the request was dropped before that.
 */
#include "HttpRequest.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// What the browser's fetch works on. It lives until the fetch has ended, even when the request is dropped
// first, since the browser calls back either way.
struct FetchState
{
    std::string Url;
    std::string Body;
    std::vector<std::string> HeaderTexts;
    std::vector<const char*> HeaderPointers;
    double TimeoutSeconds = 0.0;
    HttpResponse Response;
    bool Done = false;
    // Set by the destructor while the fetch still runs; it hands the deletion to Finish.
    bool Abandoned = false;
};

void Finish(emscripten_fetch_t* inFetch)
{
    auto* state = static_cast<FetchState*>(inFetch->userData);
    // The error callback also comes for an answer such as 404, which keeps its status and body;
    // only status 0 gets an Error text.
    state->Response.Status = inFetch->status;
    if (inFetch->data != nullptr && inFetch->numBytes > 0)
    {
        state->Response.Body.assign(inFetch->data, static_cast<std::size_t>(inFetch->numBytes));
    }
    if (inFetch->status == 0)
    {
        // The length is bounded by the array, in case the text fills it without a terminator.
        const std::string reason(inFetch->statusText,
                                 strnlen(inFetch->statusText, sizeof inFetch->statusText));
        // The limit is rounded up, so 2.5 reads as "3 s".
        state->Response.Error = "no answer from " + state->Url + " (no connection, or none within " +
                                std::to_string(static_cast<int>(std::ceil(state->TimeoutSeconds))) + " s" +
                                (reason.empty() ? "" : ": " + reason) + ")";
    }
    state->Done = true;
    // Comes after the copying above, since closing frees inFetch and its data.
    emscripten_fetch_close(inFetch);
    if (state->Abandoned)
    {
        delete state;
    }
}

// A POST through the browser's own fetch, answered on the page's event loop between frames.
class HttpRequestWeb : public HttpRequest
{
public:
    HttpRequestWeb(const std::string& inUrl, const Headers& inHeaders, std::string inBody,
                   double inTimeoutSeconds)
        : _state(new FetchState{inUrl, std::move(inBody), {}, {}, inTimeoutSeconds, {}, false, false})
    {
        for (const auto& [name, value] : inHeaders)
        {
            _state->HeaderTexts.push_back(name);
            _state->HeaderTexts.push_back(value);
        }
        // A second pass, since adding to HeaderTexts can move its strings and leave earlier
        // pointers dangling. Two headers give four pointers, each name before its value, and the
        // closing null.
        for (const std::string& text : _state->HeaderTexts)
        {
            _state->HeaderPointers.push_back(text.c_str());
        }
        _state->HeaderPointers.push_back(nullptr);

        emscripten_fetch_attr_t attributes;
        emscripten_fetch_attr_init(&attributes);
        std::strcpy(attributes.requestMethod, "POST");
        attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attributes.requestHeaders = _state->HeaderPointers.data();
        attributes.requestData = _state->Body.data();
        attributes.requestDataSize = _state->Body.size();
        attributes.timeoutMSecs = static_cast<unsigned long>(std::max(inTimeoutSeconds, 0.0) * 1000.0);
        attributes.userData = _state;
        attributes.onsuccess = &Finish;
        attributes.onerror = &Finish;
        // No fetch was started, so the request is ended here and the destructor deletes the state.
        if (emscripten_fetch(&attributes, _state->Url.c_str()) == nullptr)
        {
            _state->Response.Error = "the browser refused to send to " + _state->Url;
            _state->Done = true;
        }
    }

    ~HttpRequestWeb() override
    {
        if (_state->Done)
        {
            delete _state;
        }
        else
        {
            _state->Abandoned = true;
        }
    }

    // A copy would share _state and delete it twice.
    HttpRequestWeb(const HttpRequestWeb&) = delete;
    HttpRequestWeb& operator=(const HttpRequestWeb&) = delete;

    bool IsDone() const override { return _state->Done; }
    const HttpResponse& Response() const override { return _state->Response; }

private:
    FetchState* _state;
};
} // namespace

std::unique_ptr<HttpRequest> HttpRequest::Post(const std::string& inUrl, const Headers& inHeaders,
                                               std::string inBody, double inTimeoutSeconds)
{
    return std::make_unique<HttpRequestWeb>(inUrl, inHeaders, std::move(inBody), inTimeoutSeconds);
}
