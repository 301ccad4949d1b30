/*
 * Owns the listening socket and the list of client sessions, each of which runs on its own thread.
 * Listen has to succeed before Run, whose poll loop accepts clients, joins threads that have ended
 * and leaves once the stop descriptor reports an event. The session list, the next id and the
 * backoff are used without a lock, so these methods belong to one thread. Only _stopping and the
 * Finished flags, both atomic, are shared with the session threads.
 */
#include "Server.h"

#include "Log.h"
#include "Session.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

Server::Server(ServerOptions inOptions) : _options(std::move(inOptions)) {}

Server::~Server()
{
    // Sessions hold references to _options and _stopping, so their threads must be joined before
    // the members go. After a normal Run the list is already empty and this does nothing more.
    StopAll();
    if (_listener >= 0)
    {
        ::close(_listener);
    }
}

uint16_t Server::Listen()
{
    _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (_listener < 0)
    {
        throw std::runtime_error(std::string("socket: ") + std::strerror(errno));
    }
    // Lets a restarted server bind the port while old connections still linger in TIME_WAIT.
    int reuse = 1;
    ::setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(_options.Port);
    ::inet_pton(AF_INET, _options.Host.c_str(), &address.sin_addr);
    if (::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(_listener, 64) != 0)
    {
        throw std::runtime_error("cannot listen on " + _options.Host + ":" + std::to_string(_options.Port) +
                                 ": " + std::strerror(errno));
    }
    // With port 0 the kernel picks the port at bind, so the real number has to be read back from
    // the socket.
    socklen_t length = sizeof address;
    ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

void Server::Run(int inStopDescriptor)
{
    while (true)
    {
        // While accepting is paused the listener is left out (a negative descriptor is ignored by poll).
        auto pause = std::chrono::ceil<std::chrono::milliseconds>(_acceptBackoff.ResumeAt() -
                                                                  AcceptBackoff::Clock::now());
        // Rounding up matters: 0.4 ms left becomes 1 ms and still counts as paused, where
        // truncation would give 0 and resume too early.
        bool paused = pause.count() > 0;
        pollfd descriptors[2] = {{paused ? -1 : _listener, POLLIN, 0}, {inStopDescriptor, POLLIN, 0}};
        // The one-second limit lets JoinFinished run even when no client arrives.
        int ready = ::poll(descriptors, 2, paused ? static_cast<int>(pause.count()) : 1000);
        JoinFinished();
        if (ready < 0 && errno != EINTR)
        {
            Log::Error(std::string("poll failed: ") + std::strerror(errno));
            break;
        }
        // Any event counts, so closing the other end of a pipe stops the server as well as a byte
        // does. This is tested before the listener, so a stop wins over a waiting client.
        if (ready > 0 && descriptors[1].revents)
        {
            break;
        }
        if (ready > 0 && descriptors[0].revents & POLLIN)
        {
            Accept();
        }
    }
    Log::Info("stopping: closing " + std::to_string(_sessions.size()) + " connections");
    StopAll();
}

void Server::Accept()
{
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    int client = ::accept4(_listener, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC);
    if (client < 0)
    {
        int error = errno;
        if (error == EINTR || error == EAGAIN || error == ECONNABORTED)
        {
            return;
        }
        AcceptFailed(std::strerror(error));
        return;
    }
    int noDelay = 1;
    ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
    char host[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &peer.sin_addr, host, sizeof host);
    std::string name = std::string(host) + ":" + std::to_string(ntohs(peer.sin_port));

    uint16_t spid = _nextSpid++;
    // The counter is 16 bits wide: after 65535 it wraps to 0, and the next session starts again at
    // 51.
    if (_nextSpid == 0)
    {
        _nextSpid = 51;
    }
    Running running;
    running.Client = std::make_unique<Session>(client, name, spid, _options, _stopping);
    running.Finished = std::make_shared<std::atomic<bool>>(false);
    // The thread gets the raw pointer because running is moved into the list below; the Session
    // itself stays at the same heap address.
    Session* session = running.Client.get();
    std::shared_ptr<std::atomic<bool>> finished = running.Finished;
    try
    {
        running.Thread = std::thread(
            [session, finished]
            {
                session->Run();
                *finished = true;
            });
    }
    catch (const std::system_error& error)
    {
        // Out of threads: the session closes the connection unserved, and the server goes on.
        AcceptFailed(std::string("cannot start a session thread: ") + error.what());
        return;
    }
    _acceptBackoff.OnSuccess();
    _sessions.push_back(std::move(running));
}

void Server::AcceptFailed(const std::string& inReason)
{
    if (std::optional<uint64_t> failures = _acceptBackoff.OnFailure(AcceptBackoff::Clock::now()))
    {
        Log::Warning("accept failed " + std::to_string(*failures) + (*failures == 1 ? " time" : " times") +
                     " since the last report: " + inReason +
                     "; new connections wait, reported at most once a second");
    }
}

void Server::JoinFinished()
{
    for (auto it = _sessions.begin(); it != _sessions.end();)
    {
        // The flag is set after Session::Run returns, so this join hardly waits and the poll loop
        // is not held up by a live client.
        if (*it->Finished)
        {
            it->Thread.join();
            it = _sessions.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

void Server::StopAll()
{
    // The flag goes up before any session is woken, so a thread whose read ends can tell a server
    // stop from a client that left.
    _stopping = true;
    for (Running& running : _sessions)
    {
        running.Client->Shutdown();
    }
    // Joining is a second pass so that all sessions wind down at the same time instead of one
    // after another.
    for (Running& running : _sessions)
    {
        running.Thread.join();
    }
    _sessions.clear();
}
