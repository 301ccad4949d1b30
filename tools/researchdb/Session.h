#pragma once

#include "ServerOptions.h"
#include "TdsChannel.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

class Database;
class RequestWatch;
class StatementRunner;
struct LoginRequest;
struct TdsMessage;

// One client connection from pre-login to close. Whatever goes wrong with this client ends this session
// only, with the reason in the log; an open transaction is rolled back when the connection goes.
class Session
{
public:
    Session(int inSocket, std::string inPeer, uint16_t inSpid, const ServerOptions& inOptions,
            const std::atomic<bool>& inStopping);
    ~Session();

    void Run() noexcept;
    // Wakes the session's thread when the server stops; safe from another thread.
    void Shutdown() { _channel.Shutdown(); }

private:
    bool Handshake();
    bool Login(const LoginRequest& inLogin);
    void RefuseLogin(const LoginRequest& inLogin, const std::string& inReason, int32_t inNumber = 0,
                     const std::string& inMessage = "");
    void Handle(const TdsMessage& inMessage);
    void LogLine(const std::string& inText) const;

    TdsChannel _channel;
    std::string _peer;
    uint16_t _spid;
    const ServerOptions& _options;
    const std::atomic<bool>& _stopping;
    std::unique_ptr<RequestWatch> _watch;
    std::unique_ptr<Database> _database;
    std::unique_ptr<StatementRunner> _runner;
};
