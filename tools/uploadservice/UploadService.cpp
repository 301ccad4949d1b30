/*
 * Serves the upload and dry-run paths over HTTP or HTTPS and stores accepted records in the
 * research database. HandleUpload takes a request through the address limit, the token, the body
 * check and the installation limit, and the first that fails answers it. Store then sends the
 * rows, one request at a time per identifier and with a bounded number at the database at once.
 * Handlers run on the library's thread pool, so the state they share is guarded by a mutex and a
 * semaphore. Bind must come before Serve; Start does both, with Serve on a thread of its own.
 */
#include "UploadService.h"

#include "UploadBody.h"
#include "engine/core/Log.h"
#include "game/research/DataSender.h"

#include <algorithm>
#include <chrono>
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <sys/socket.h>

namespace
{
// Checks the settings while the service is being constructed, so a mistake in them stops it at the
// start and not at the first upload. Settings that point to an upload service are refused, as this
// service has to reach the database itself.
DeploymentSettings LoadDatabase(const std::string& inFile)
{
    DeploymentSettings settings = DeploymentSettings::Load(inFile);
    if (settings.UsesService())
    {
        throw std::invalid_argument("the database settings " + inFile +
                                    " name an upload service; the service needs the database and its login");
    }
    if (!settings.IsUsable())
    {
        throw std::invalid_argument(settings.Problem());
    }
    return settings;
}

std::unique_ptr<httplib::Server> MakeServer(const ServiceOptions& inOptions)
{
    if (inOptions.CertificateFile.empty())
    {
        return std::make_unique<httplib::Server>();
    }
    auto server = std::make_unique<httplib::SSLServer>(inOptions.CertificateFile.c_str(),
                                                       inOptions.PrivateKeyFile.c_str());
    // SSLServer does not throw on a certificate or key it cannot load, so it has to be asked.
    if (!server->is_valid())
    {
        throw std::invalid_argument("the certificate " + inOptions.CertificateFile + " or its private key " +
                                    inOptions.PrivateKeyFile + " cannot be used");
    }
    return server;
}

void Reply(httplib::Response& outResponse, int inStatus, const nlohmann::json& inBody)
{
    outResponse.status = inStatus;
    outResponse.set_content(inBody.dump(), "application/json");
}

// Debian's cpp-httplib is built with a listen backlog of 5, which a burst of phones overflows, and the kernel
// then drops their connections. The library does not show its socket, so the listening socket bound to the
// port is found among the process's descriptors and given the system's largest backlog.
void RaiseListenBacklog(uint16_t inPort)
{
    // Descriptors are small integers handed out from the lowest free one, so trying them in turn
    // finds the socket.
    for (int descriptor = 0; descriptor < 4096; ++descriptor)
    {
        int listening = 0;
        socklen_t size = sizeof listening;
        sockaddr_storage address{};
        socklen_t addressSize = sizeof address;
        // getsockopt fails for numbers that are not open or not sockets, and a connected socket
        // reports 0 for SO_ACCEPTCONN, so only listening sockets get past this test.
        if (::getsockopt(descriptor, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || listening == 0 ||
            ::getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &addressSize) != 0)
        {
            continue;
        }
        // The port is stored in network byte order and at a place that depends on the address
        // family. Other families give 0, which matches no bound port.
        const uint16_t port =
            address.ss_family == AF_INET    ? ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port)
            : address.ss_family == AF_INET6 ? ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port)
                                            : 0;
        if (port == inPort)
        {
            ::listen(descriptor, SOMAXCONN);
        }
    }
}

// Steady time never jumps when the system clock is set, so the limiters' buckets refill evenly.
double SteadySeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
} // namespace

UploadService::UploadService(const ServiceOptions& inOptions)
    : _options(inOptions), _database(LoadDatabase(inOptions.DatabaseSettingsFile)),
      _tokens(inOptions.TokensFile), _addressLimit(inOptions.AddressRequestsPerMinute),
      _installationLimit(inOptions.InstallationRequestsPerMinute), _server(MakeServer(inOptions)),
      _clock(&SteadySeconds), _databaseTurns(static_cast<std::ptrdiff_t>(inOptions.DatabaseConnections))
{
    const size_t threads = _options.Threads;
    // The library takes ownership of the pool it gets here. The thread count is captured by value,
    // so the lambda does not depend on the service.
    _server->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    _server->set_payload_max_length(_options.MaxBodyBytes);
    // A client that sends slowly must not hold a thread for long.
    _server->set_read_timeout(30, 0);
    _server->set_write_timeout(30, 0);
    // Both paths share one handler and differ only in the flag, which is captured by value because
    // the loop variable is gone when a request arrives.
    for (const bool dryRun : {false, true})
    {
        const char* path = dryRun ? DRY_RUN_PATH : UPLOAD_PATH;
        _server->Post(path, [this, dryRun](const httplib::Request& inRequest, httplib::Response& outResponse)
                      { HandleUpload(inRequest, outResponse, dryRun); });
        _server->Options(path, [this](const httplib::Request& inRequest, httplib::Response& outResponse)
                         { HandlePreflight(inRequest, outResponse); });
    }
    // Answers the library gives itself (413, 404, ...) also come as JSON.
    _server->set_error_handler(
        [this](const httplib::Request& inRequest, httplib::Response& outResponse)
        {
            // The library also calls this for error answers of HandleUpload. Those have a body
            // with their own reason, which must not be overwritten.
            if (outResponse.body.empty())
            {
                const std::string reason =
                    outResponse.status == 413
                        ? "the body is larger than " + std::to_string(_options.MaxBodyBytes) + " bytes"
                        : "the request was refused (HTTP " + std::to_string(outResponse.status) + ")";
                Reply(outResponse, outResponse.status, {{"Error", reason}});
            }
            AllowOrigin(inRequest, outResponse);
        });
}

UploadService::~UploadService()
{
    Stop();
}

// Binds the address and records the port that is really in use: with port 0 the system chooses
// one, so _port and not _options.Port holds it. Throws when the address cannot be bound.
void UploadService::Bind()
{
    if (_options.Port == 0)
    {
        const int port = _server->bind_to_any_port(_options.Address.c_str());
        if (port < 0)
        {
            throw std::runtime_error("cannot listen on " + _options.Address);
        }
        _port = static_cast<uint16_t>(port);
    }
    else
    {
        if (!_server->bind_to_port(_options.Address.c_str(), _options.Port))
        {
            throw std::runtime_error("cannot listen on " + _options.Address + ":" +
                                     std::to_string(_options.Port));
        }
        _port = _options.Port;
    }
    // Needs the real port and a socket that already listens, so it can only follow the bind.
    RaiseListenBacklog(_port);
    Log::Info("listening on " + _options.Address + ":" + std::to_string(_port) +
              (_options.CertificateFile.empty() ? " (HTTP)" : " (HTTPS)"));
}

// Blocks the calling thread until the server is stopped.
void UploadService::Serve()
{
    _server->listen_after_bind();
}

void UploadService::Start()
{
    Bind();
    // Set before the thread exists, so the loop below cannot take a thread that has not begun for
    // one that has ended. It is cleared when Serve returns, so a server that ends at once does not
    // keep the loop waiting for ever.
    _serving = true;
    _thread = std::thread(
        [this]
        {
            Serve();
            _serving = false;
        });
    // A stop() before the server runs would be lost, and the thread would then serve for ever.
    while (_serving && !_server->is_running())
    {
        std::this_thread::yield();
    }
}

void UploadService::Stop()
{
    // Makes listen_after_bind return, after which the thread can be joined. Without Start, or on a
    // second call, there is no thread to join. The destructor relies on this, as the thread uses
    // the service's members.
    _server->stop();
    if (_thread.joinable())
    {
        _thread.join();
    }
}

void UploadService::HandleUpload(const httplib::Request& inRequest, httplib::Response& outResponse,
                                 bool inDryRun)
{
    AllowOrigin(inRequest, outResponse);
    const std::string address = ClientAddress(inRequest);
    const std::string logPrefix =
        "POST " + std::string(inDryRun ? DRY_RUN_PATH : UPLOAD_PATH) + " from " + address + ": ";
    // Checked before the token, so requests with a wrong token use up the address's allowance too.
    if (!_addressLimit.Allow(address, _clock()))
    {
        outResponse.set_header("Retry-After", std::to_string(RETRY_AFTER_SECONDS));
        Reply(outResponse, 429, {{"Error", "too many requests from this address; try again later"}});
        Log::Warning(logPrefix + "429, too many requests from the address");
        return;
    }
    if (!IsAuthorized(inRequest))
    {
        Reply(outResponse, 401, {{"Error", "the upload token is missing or not valid"}});
        Log::Warning(logPrefix + "401, missing or wrong token");
        return;
    }
    UploadBody body;
    // A refused body costs nothing from the installation's allowance, since the identifier that
    // limit needs is only known once the body has been read.
    if (std::optional<UploadRejection> rejection = UploadBody::Read(inRequest.body, body))
    {
        nlohmann::json reply = {{"Error", rejection->Error}};
        if (!rejection->File.empty())
        {
            reply["File"] = rejection->File;
        }
        // Tests the optional and not its value, so record 0 is reported too.
        if (rejection->Record)
        {
            reply["Record"] = *rejection->Record;
        }
        if (!rejection->Field.empty())
        {
            reply["Field"] = rejection->Field;
        }
        Reply(outResponse, 400, reply);
        // Where, not what: the reason may quote record text. The field is one of the record's members or
        // the body's, whatever the client sent, so only a plain name is logged.
        const bool plainField = std::all_of(rejection->Field.begin(), rejection->Field.end(),
                                            [](unsigned char inChar) { return std::isalnum(inChar); });
        Log::Warning(
            logPrefix + "400" +
            (rejection->Record ? ", record " + std::to_string(*rejection->Record) : std::string()) +
            (plainField && !rejection->Field.empty() ? ", field " + rejection->Field : std::string()));
        return;
    }
    // Keyed by the identifier at the top of the body, not by those in the records. Dry runs count
    // as well.
    if (!_installationLimit.Allow(body.Installation, _clock()))
    {
        outResponse.set_header("Retry-After", std::to_string(RETRY_AFTER_SECONDS));
        Reply(outResponse, 429, {{"Error", "too many uploads from this installation; try again later"}});
        Log::Warning(logPrefix + "429, too many uploads from installation " + body.Installation);
        return;
    }
    Store(body, inDryRun, outResponse);
    Log::Info(logPrefix + std::to_string(outResponse.status) + ", installation " + body.Installation + ", " +
              std::to_string(body.RecordCount()) + " records");
    // Runs after the database work, but before the client gets its answer, because the library
    // sends the response once the handler returns. A successful dry run calls it too.
    if (outResponse.status == 200 && _beforeAnswer)
    {
        _beforeAnswer();
    }
}

// Sends the rows and writes the answer: 200 with counts per table, or 503 when they could not be
// stored. Requests that share an identifier go one after another, while others may overlap up to
// the number of database turns.
void UploadService::Store(const UploadBody& inBody, bool inDryRun, httplib::Response& outResponse)
{
    const std::set<std::string> identifiers = inBody.Identifiers();
    {
        std::unique_lock lock(_storingMutex);
        // Waits until none of the identifiers is in use, and the insert below then claims them all
        // under the same lock. A request never holds some while it waits for others, so a body
        // with A and B and one with B and A cannot block each other.
        _storingChanged.wait(lock,
                             [&]
                             {
                                 return std::none_of(identifiers.begin(), identifiers.end(),
                                                     [&](const std::string& inId)
                                                     { return _storing.contains(inId); });
                             });
        _storing.insert(identifiers.begin(), identifiers.end());
    }
    std::string error;
    std::vector<DataSender::TableCount> counts;
    // Taken after the identifiers are claimed, so a request waiting for another of the same
    // installation does not use up a database turn.
    _databaseTurns.acquire();
    const bool stored = DataSender::SendTables(_database, inBody.Tables, inDryRun, counts, error);
    _databaseTurns.release();
    {
        std::lock_guard lock(_storingMutex);
        for (const std::string& identifier : identifiers)
        {
            _storing.erase(identifier);
        }
    }
    // Wakes every waiter, because they wait for different identifiers and a single wake-up could
    // reach one that is still blocked.
    _storingChanged.notify_all();
    if (!stored)
    {
        outResponse.set_header("Retry-After", std::to_string(RETRY_AFTER_SECONDS));
        Reply(outResponse, 503, {{"Error", "the research database is not available; nothing was stored"}});
        return;
    }
    // Made objects explicitly, so that without any counts the reply shows {} and not null.
    nlohmann::json sent = nlohmann::json::object();
    nlohmann::json alreadyThere = nlohmann::json::object();
    for (const DataSender::TableCount& count : counts)
    {
        sent[count.Table] = count.Sent;
        alreadyThere[count.Table] = count.AlreadyThere;
    }
    // Three new rows and two known ones in a table T give {"Stored": {"T": 3}, "AlreadyThere":
    // {"T": 2}}; a dry run names the first member "WouldStore".
    nlohmann::json reply = {{inDryRun ? "WouldStore" : "Stored", sent}, {"AlreadyThere", alreadyThere}};
    if (inDryRun)
    {
        reply["DryRun"] = true;
    }
    Reply(outResponse, 200, reply);
}

void UploadService::HandlePreflight(const httplib::Request& inRequest, httplib::Response& outResponse) const
{
    AllowOrigin(inRequest, outResponse);
    // A JSON body and an Authorization header make a browser ask before it sends the POST, and it
    // goes ahead only if both are allowed here. It may reuse this answer for 600 seconds.
    outResponse.set_header("Access-Control-Allow-Methods", "POST");
    outResponse.set_header("Access-Control-Allow-Headers", "Authorization, Content-Type");
    outResponse.set_header("Access-Control-Max-Age", "600");
    outResponse.status = 204;
}

void UploadService::AllowOrigin(const httplib::Request& inRequest, httplib::Response& outResponse) const
{
    const std::string origin = inRequest.get_header_value("Origin");
    for (const std::string& allowed : _options.AllowedOrigins)
    {
        if (allowed == "*" || allowed == origin)
        {
            // Sends back the matching entry alone, as the header can hold only one origin or "*".
            // An origin that matches no entry gets no header, and the browser then keeps the
            // answer from the page.
            outResponse.set_header("Access-Control-Allow-Origin", allowed);
            outResponse.set_header("Vary", "Origin");
            return;
        }
    }
}

// The address that the rate limit and the log go by. The header counts only when the peer is the
// configured proxy, since a client that connects directly could write anything in it.
std::string UploadService::ClientAddress(const httplib::Request& inRequest) const
{
    if (!_options.TrustedProxy.empty() && inRequest.remote_addr == _options.TrustedProxy &&
        inRequest.has_header("X-Forwarded-For"))
    {
        // The proxy appends the address it saw; what comes before it, the client may have written.
        const std::string forwarded = inRequest.get_header_value("X-Forwarded-For");
        // "a, b" gives " b" and, without the leading space, "b". With no comma the whole value is
        // taken, and a value of spaces only becomes empty.
        const size_t comma = forwarded.rfind(',');
        std::string last = forwarded.substr(comma == std::string::npos ? 0 : comma + 1);
        last.erase(0, last.find_first_not_of(' '));
        // Admits just the characters of IPv4 and IPv6 addresses, so other text reaches neither the
        // log nor the limiter's keys; the proxy's own address is used instead.
        const bool plain =
            !last.empty() && std::all_of(last.begin(), last.end(),
                                         [](unsigned char inChar)
                                         { return std::isxdigit(inChar) || inChar == '.' || inChar == ':'; });
        if (plain)
        {
            return last;
        }
    }
    return inRequest.remote_addr;
}

bool UploadService::IsAuthorized(const httplib::Request& inRequest)
{
    constexpr std::string_view BEARER = "Bearer ";
    const std::string header = inRequest.get_header_value("Authorization");
    // A missing header reads as an empty string and fails here. The match is exact, so "bearer "
    // in lower case is refused as well.
    if (!header.starts_with(BEARER))
    {
        return false;
    }
    // The view points into header, which lives until the call returns. Nothing after the prefix
    // gives an empty token, which Accepts refuses.
    return _tokens.Accepts(std::string_view(header).substr(BEARER.size()));
}
