#pragma once

#include "AcceptBackoff.h"
#include "ServerOptions.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <thread>

class Session;

// Accepts clients and runs each on its own thread until a byte arrives on the stop descriptor.
class Server
{
public:
    explicit Server(ServerOptions inOptions);
    ~Server();

    // Binds and listens; returns the port (useful with port 0).
    uint16_t Listen();
    void Run(int inStopDescriptor);

private:
    struct Running
    {
        std::unique_ptr<Session> Client;
        std::thread Thread;
        std::shared_ptr<std::atomic<bool>> Finished;
    };

    void Accept();
    // Pauses accepting and logs the reason, at most once a second.
    void AcceptFailed(const std::string& inReason);
    void JoinFinished();
    void StopAll();

    ServerOptions _options;
    int _listener = -1;
    uint16_t _nextSpid = 51; // SQL Server's first user session id
    std::atomic<bool> _stopping = false;
    std::list<Running> _sessions;
    AcceptBackoff _acceptBackoff;
};
