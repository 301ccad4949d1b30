#pragma once

#include "RateLimiter.h"
#include "ServiceOptions.h"
#include "TokenHashes.h"
#include "game/research/DeploymentSettings.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <semaphore>
#include <set>
#include <string>
#include <thread>

namespace httplib
{
class Server;
struct Request;
struct Response;
} // namespace httplib

struct UploadBody;

// Takes an installation's records over HTTP(S) and stores them in the research database with the union
// upload of the game (DataSender), so a retried request stores no row twice. POST /v1/upload with
// "Authorization: Bearer <token>"; answers in JSON: 200 {"Stored": {table: rows}, "AlreadyThere": {table:
// rows}}, 400 {"Error", "File", "Record", "Field"}, 401, 413, 429, 503. POST /v1/upload/dry-run does all of
// it and rolls the transaction back, answering {"DryRun": true, "WouldStore": ..., "AlreadyThere": ...}. It
// logs one line per request, never a token, a password or record text.
class UploadService
{
public:
    static constexpr const char* UPLOAD_PATH = "/v1/upload";
    // Its own path, so that a service that knows no dry run refuses one (404) rather than storing.
    static constexpr const char* DRY_RUN_PATH = "/v1/upload/dry-run";
    // Seconds a refused client is asked to wait (Retry-After).
    static constexpr int RETRY_AFTER_SECONDS = 60;

    // Throws std::invalid_argument when the tokens file, the database settings or the certificate cannot
    // serve.
    explicit UploadService(const ServiceOptions& inOptions);
    ~UploadService();
    UploadService(const UploadService&) = delete;
    UploadService& operator=(const UploadService&) = delete;

    // Binds the address; throws std::runtime_error when it cannot. The port is known from then on.
    void Bind();
    uint16_t Port() const { return _port; }
    // Serves until Stop(), on the calling thread.
    void Serve();
    // Binds, then serves on a thread of its own, for tests and benchmarks; connections wait in the backlog
    // until it runs.
    void Start();
    void Stop();

    // The clock of the rate limits, in seconds; a steady clock unless set (tests move it by hand).
    void SetClock(std::function<double()> inClock) { _clock = std::move(inClock); }
    // Called on the request's thread once its records are stored, before the answer goes out; tests hold the
    // answer back there, as a phone that never hears it.
    void SetBeforeAnswer(std::function<void()> inHook) { _beforeAnswer = std::move(inHook); }

private:
    void HandleUpload(const httplib::Request& inRequest, httplib::Response& outResponse, bool inDryRun);
    void HandlePreflight(const httplib::Request& inRequest, httplib::Response& outResponse) const;
    void AllowOrigin(const httplib::Request& inRequest, httplib::Response& outResponse) const;
    std::string ClientAddress(const httplib::Request& inRequest) const;
    bool IsAuthorized(const httplib::Request& inRequest);
    // The statements of one installation's records must not interleave with another request's for the same
    // records, or both could insert them; requests of other installations run side by side.
    void Store(const UploadBody& inBody, bool inDryRun, httplib::Response& outResponse);

    ServiceOptions _options;
    DeploymentSettings _database;
    TokenHashes _tokens;
    RateLimiter _addressLimit;
    RateLimiter _installationLimit;
    std::unique_ptr<httplib::Server> _server;
    std::function<double()> _clock;
    std::function<void()> _beforeAnswer;
    uint16_t _port = 0;
    std::thread _thread;
    std::atomic<bool> _serving = false;
    std::mutex _storingMutex;
    std::condition_variable _storingChanged;
    std::set<std::string> _storing; // identifiers whose records are being stored
    std::counting_semaphore<> _databaseTurns;
};
