/*
 * Serves one TDS client from its first packet to the close of the socket. Run performs the
 * handshake, then reads one message at a time and passes it to Handle, which has the
 * StatementRunner execute it and writes the response. The watch, database and runner exist only
 * after a successful Login, so Handle must not be reached before that. Failures travel as
 * exceptions up to Run, which logs them, rolls back and closes.
 */
#include "Session.h"

#include "AsciiText.h"
#include "ByteReader.h"
#include "ConnectionLost.h"
#include "Database.h"
#include "InjectedDrop.h"
#include "Log.h"
#include "LoginRequest.h"
#include "Prelogin.h"
#include "ProtocolError.h"
#include "ReadTimedOut.h"
#include "RequestCancelled.h"
#include "RequestHeaders.h"
#include "RequestWatch.h"
#include "ResponseWriter.h"
#include "RpcRequest.h"
#include "SqlError.h"
#include "StatementRunner.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr uint8_t PACKET_SQL_BATCH = 0x01;
constexpr uint8_t PACKET_RPC = 0x03;
constexpr uint8_t PACKET_TABULAR_RESULT = 0x04;
constexpr uint8_t PACKET_ATTENTION = 0x06;
constexpr uint8_t PACKET_TRANSACTION_MANAGER = 0x0E;
constexpr uint8_t PACKET_LOGIN7 = 0x10;
constexpr uint8_t PACKET_PRELOGIN = 0x12;
constexpr uint8_t ENV_DATABASE = 1;
constexpr uint8_t ENV_LANGUAGE = 2;
constexpr uint8_t ENV_PACKET_SIZE = 4;
constexpr uint8_t ENV_COLLATION = 7;
// Versions compare as plain numbers because the major and minor digits sit in the highest bits.
constexpr uint32_t TDS_7_2 = 0x72090002;
constexpr uint32_t TDS_7_4 = 0x74000004;
// The length is given explicitly because the bytes include a zero, at which a view built from the
// literal alone would end.
constexpr std::string_view COLLATION("\x09\x04\xD0\x00\x34", 5);
constexpr size_t LOGGED_TEXT = 400;
// Pre-login and LOGIN7 messages are small; a client that has not logged in may send no more than this.
constexpr size_t MAX_LOGIN_MESSAGE_BYTES = 64u << 10;

// The top two hex digits are the version: 0x74000004 gives 7 and 4, hence "7.4".
std::string TdsVersionName(uint32_t inVersion)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%u.%u", inVersion >> 28, (inVersion >> 24) & 0xF);
    return buffer;
}

// Statement text on one line, shortened; values of parameters never reach the log. The log escapes the
// control characters that are left.
std::string OneLine(std::string_view inText)
{
    std::string line;
    bool space = false;
    for (char character : inText)
    {
        bool blank = character == ' ' || character == '\n' || character == '\r' || character == '\t';
        if (blank)
        {
            // A blank is only remembered here and written before the next visible character, so
            // runs shrink to one space and blanks at either end vanish: "  SELECT\n  1 " becomes
            // "SELECT 1".
            space = !line.empty();
            continue;
        }
        if (space)
        {
            line.push_back(' ');
            space = false;
        }
        line.push_back(character);
        if (line.size() >= LOGGED_TEXT)
        {
            return line + "...";
        }
    }
    return line;
}

bool SecretsEqual(const std::string& inLeft, const std::string& inRight)
{
    // Same time whatever the position of the first difference.
    unsigned difference = static_cast<unsigned>(inLeft.size() ^ inRight.size());
    // Runs to the longer length with zeros standing in for the shorter text. The lengths were
    // mixed in above, so "ab" and "ab" plus a zero byte still differ.
    for (size_t i = 0; i < std::max(inLeft.size(), inRight.size()); ++i)
    {
        char left = i < inLeft.size() ? inLeft[i] : 0;
        char right = i < inRight.size() ? inRight[i] : 0;
        difference |= static_cast<unsigned>(static_cast<unsigned char>(left ^ right));
    }
    return difference == 0;
}

// Names each call for the log and adds the text only for sp_executesql, known by id or by name.
// For id 10 with a statement, its declarations and one value this gives "procedure 10 SELECT @a |
// params: @a int (3 parameters)".
std::string DescribeCalls(const std::vector<RpcCall>& inCalls)
{
    std::string text;
    for (const RpcCall& call : inCalls)
    {
        bool executeSql = call.ProcId == RpcRequest::PROC_SP_EXECUTESQL ||
                          AsciiText::EqualsIgnoreCase(call.ProcName, "sp_executesql");
        text += text.empty() ? "" : "; ";
        text += call.ProcName.empty() ? "procedure " + std::to_string(call.ProcId) : call.ProcName;
        if (executeSql && !call.Parameters.empty())
        {
            // The statement and its declarations are code, not values.
            for (size_t i = 0; i < std::min<size_t>(2, call.Parameters.size()); ++i)
            {
                // A parameter that does not hold text, such as a null, is skipped here but still
                // counted below.
                if (auto statementText = std::get_if<std::string>(&call.Parameters[i].Value.Data))
                {
                    text += (i == 0 ? " " : " | params: ") + *statementText;
                }
            }
        }
        text += " (" + std::to_string(call.Parameters.size()) + " parameters)";
    }
    return text;
}
} // namespace

// The options and the stop flag are kept as references, so their owner must outlive the session.
// The small message limit applies until Login raises it.
Session::Session(int inSocket, std::string inPeer, uint16_t inSpid, const ServerOptions& inOptions,
                 const std::atomic<bool>& inStopping)
    : _channel(inSocket), _peer(std::move(inPeer)), _spid(inSpid), _options(inOptions), _stopping(inStopping)
{
    _channel.SetSpid(inSpid);
    _channel.SetMessageLimit(MAX_LOGIN_MESSAGE_BYTES);
}

// Defined here because the unique_ptr members need the complete types, which the header only
// declares.
Session::~Session() = default;

void Session::LogLine(const std::string& inText) const
{
    Log::Info("session " + std::to_string(_spid) + ": " + inText);
}

// Runs as the body of a thread and is noexcept, so an exception that got out would end the whole
// process. That is why both the serving and the rollback have handlers of their own. The
// std::exception handler has to stay last, as it would also catch types derived from it.
void Session::Run() noexcept
{
    LogLine("connection from " + _peer);
    try
    {
        if (Handshake())
        {
            while (!_stopping)
            {
                std::optional<TdsMessage> message = _channel.ReadMessage();
                if (!message)
                {
                    // An empty result can mean that the client left or that Shutdown woke the
                    // read; the flag tells which.
                    LogLine(_stopping ? "closing: the server is stopping" : "client closed the connection");
                    break;
                }
                Handle(*message);
            }
        }
    }
    catch (const ReadTimedOut&)
    {
        LogLine("closing: the login did not finish within " + std::to_string(_options.LoginTimeoutMs) +
                " ms");
    }
    catch (const ProtocolError& error)
    {
        Log::Warning("session " + std::to_string(_spid) + ": closing the connection from " + _peer +
                     ": bad input: " + error.what());
    }
    catch (const ConnectionLost& error)
    {
        LogLine(std::string("connection lost: ") + error.what());
    }
    catch (const InjectedDrop& error)
    {
        LogLine(error.what());
    }
    catch (const std::exception& error)
    {
        Log::Error("session " + std::to_string(_spid) +
                   ": closing the connection after an internal error: " + error.what());
    }
    try
    {
        // There is no runner if the login never succeeded. Close returning true is what reports a
        // rollback.
        if (_runner && _runner->Close())
        {
            LogLine("rolled back the open transaction of the closed connection");
        }
    }
    catch (const std::exception& error)
    {
        Log::Error("session " + std::to_string(_spid) + ": rollback on close failed: " + error.what());
    }
    // Released in the reverse of the order in Login: the runner was given the database and the
    // watch, the database's callback uses the watch, and the watch was given the channel.
    _runner.reset();
    _database.reset();
    _watch.reset();
    _channel.Close();
    LogLine("closed");
}

bool Session::Handshake()
{
    // One fixed point in time covers both reads. With 60000 ms, a client that spends 40 s on the
    // pre-login has 20 s left for the login.
    TdsChannel::Deadline deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(_options.LoginTimeoutMs);
    std::optional<TdsMessage> message = _channel.ReadMessage(deadline);
    if (!message)
    {
        return false;
    }
    // Pre-login is optional here; a client that opens with LOGIN7 goes straight to the check
    // below.
    if (message->Type == PACKET_PRELOGIN)
    {
        uint8_t encryption = Prelogin::ParseClientEncryption(message->Payload);
        _channel.Send(PACKET_TABULAR_RESULT, Prelogin::BuildResponse(), true);
        if (encryption == Prelogin::ENCRYPT_ON || encryption == Prelogin::ENCRYPT_REQ)
        {
            LogLine("client asks for encryption, which the stand-in does not offer");
        }
        message = _channel.ReadMessage(deadline);
        if (!message)
        {
            return false;
        }
    }
    if (message->Type != PACKET_LOGIN7)
    {
        throw ProtocolError("expected a login message, got packet type " + std::to_string(message->Type));
    }
    return Login(LoginRequest::Parse(message->Payload));
}

// Sends the specific error first, if inNumber is not 0, then the general 18456. inReason goes only
// to the log, so the client gets the same answer for an unknown login and a wrong password.
void Session::RefuseLogin(const LoginRequest& inLogin, const std::string& inReason, int32_t inNumber,
                          const std::string& inMessage)
{
    ResponseWriter writer(_channel);
    if (inNumber != 0)
    {
        writer.Error(SqlError(inNumber, 11, inMessage));
    }
    writer.Error(SqlError(18456, 14, "Login failed for user '" + inLogin.UserName + "'."));
    writer.Done(ResponseWriter::eDone::Done, ResponseWriter::DONE_ERROR, 0, 0);
    writer.Finish();
    Log::Warning("session " + std::to_string(_spid) + ": login failed for '" + inLogin.UserName + "' from " +
                 _peer + ": " + inReason);
}

// Checks run from the general to the specific, and the first failure answers the client and ends
// the session. The database name comes after the password, so only a client that knows the
// password learns that a database does not exist.
bool Session::Login(const LoginRequest& inLogin)
{
    if (_options.RefuseLogins)
    {
        RefuseLogin(inLogin, "every login is refused (--refuse-logins)");
        return false;
    }
    if (inLogin.TdsVersion < TDS_7_2)
    {
        RefuseLogin(inLogin, "TDS " + TdsVersionName(inLogin.TdsVersion) +
                                 " is older than the 7.2 the stand-in needs");
        return false;
    }
    if (inLogin.IntegratedSecurity)
    {
        RefuseLogin(inLogin, "integrated (Windows) authentication is not offered", 18452,
                    "Login failed. The login is from an untrusted domain and cannot be used with Integrated "
                    "authentication.");
        return false;
    }
    if (!AsciiText::EqualsIgnoreCase(inLogin.UserName, _options.Login))
    {
        RefuseLogin(inLogin, "no such login");
        return false;
    }
    if (!SecretsEqual(inLogin.Password, _options.Password))
    {
        RefuseLogin(inLogin, "wrong password");
        return false;
    }
    if (!inLogin.Database.empty() && !AsciiText::EqualsIgnoreCase(inLogin.Database, _options.DatabaseName))
    {
        RefuseLogin(inLogin, "no database '" + inLogin.Database + "'", 4060,
                    "Cannot open database \"" + inLogin.Database +
                        "\" requested by the login. The login failed.");
        return false;
    }

    // A client newer than 7.4 is answered with 7.4; one between 7.2 and 7.4 keeps its own version.
    uint32_t version = std::min(inLogin.TdsVersion, TDS_7_4);
    // A requested size of 0 leaves the choice to the server. Others are forced into range: 100
    // becomes 512 and 40000 becomes 32767.
    size_t packetSize = inLogin.PacketSize == 0 ? 4096 : std::clamp<size_t>(inLogin.PacketSize, 512, 32767);
    // The watch must exist before the database, whose callback dereferences _watch whenever it is
    // called.
    _watch = std::make_unique<RequestWatch>(_channel, _stopping, _options.DelayMs, _options.DropAfter);
    _database = std::make_unique<Database>(_options.DatabaseFile, [this] { return _watch->StopWaiting(); });
    _runner = std::make_unique<StatementRunner>(
        *_database, *_watch, SessionIdentity{_spid, _options.Login, _options.DatabaseName});

    ResponseWriter writer(_channel);
    writer.EnvChangeText(ENV_DATABASE, _options.DatabaseName, "master");
    writer.Info(5701, "Changed database context to '" + _options.DatabaseName + "'.");
    writer.EnvChangeBytes(ENV_COLLATION, COLLATION, "");
    writer.EnvChangeText(ENV_LANGUAGE, "us_english", "");
    writer.Info(5703, "Changed language setting to us_english.");
    writer.LoginAck(version);
    if (inLogin.HasFeatureExtension)
    {
        writer.FeatureExtAck();
    }
    writer.EnvChangeText(ENV_PACKET_SIZE, std::to_string(packetSize), std::to_string(packetSize));
    writer.Done(ResponseWriter::eDone::Done, 0, 0, 0);
    writer.Finish();
    // Changed only after Finish, so the login response still goes out under the old packet size
    // and the new one holds from the next message on. The larger message limit is likewise granted
    // only to a client that has logged in.
    _channel.SetPacketSize(packetSize);
    _channel.SetMessageLimit(TdsChannel::MAX_MESSAGE_BYTES);
    LogLine("login '" + inLogin.UserName + "' from " + _peer + " accepted (TDS " + TdsVersionName(version) +
            ", client '" + inLogin.ClientLibrary + "', application '" + inLogin.AppName + "')");
    return true;
}

// Answers one message. The writer is created outside the try block so that the cancel handler can
// finish the same response.
void Session::Handle(const TdsMessage& inMessage)
{
    ResponseWriter writer(_channel);
    try
    {
        if (inMessage.Type == PACKET_ATTENTION)
        {
            // The request it meant to cancel has already been answered.
            writer.FinishCancelled(false);
            return;
        }
        if (inMessage.Status &
            (TdsChannel::STATUS_RESET_CONNECTION | TdsChannel::STATUS_RESET_CONNECTION_KEEP_TRANSACTION))
        {
            LogLine("connection reset by the client");
            // The reset comes before the request carried by the same message, so that request
            // already runs in the fresh session state. The flag passed tells the runner whether to
            // keep an open transaction.
            _runner->Reset((inMessage.Status & TdsChannel::STATUS_RESET_CONNECTION_KEEP_TRANSACTION) != 0,
                           writer);
        }
        switch (inMessage.Type)
        {
        case PACKET_SQL_BATCH:
        {
            ByteReader reader(inMessage.Payload);
            RequestHeaders::Skip(reader);
            // The text is UTF-16, two bytes a unit, so 18 bytes are read as 9 units. An odd count
            // cannot be valid, and the exception leaves Handle and closes the connection.
            if (reader.Remaining() % 2 != 0)
            {
                throw ProtocolError("SQL batch text has an odd number of bytes");
            }
            std::string text = reader.Utf16Text(reader.Remaining() / 2);
            LogLine("batch: " + OneLine(text));
            _runner->RunBatch(text, writer);
            break;
        }
        case PACKET_RPC:
        {
            std::vector<RpcCall> calls = RpcRequest::Parse(inMessage.Payload);
            LogLine("rpc: " + OneLine(DescribeCalls(calls)));
            _runner->RunRpc(calls, writer);
            break;
        }
        case PACKET_TRANSACTION_MANAGER:
            LogLine("transaction manager request");
            // The payload goes on whole; unlike for a batch, the request headers are not skipped
            // here.
            _runner->RunTransactionRequest(inMessage.Payload, writer);
            break;
        default:
            throw ProtocolError("unexpected packet type " + std::to_string(inMessage.Type) + " after login");
        }
        writer.Finish();
    }
    catch (const RequestCancelled&)
    {
        LogLine("request cancelled by the client (attention)");
        // The runner settles its state before the client gets the acknowledgement, after which it
        // may send its next request. Passing true separates this from an attention that arrives
        // when no request is running.
        _runner->AfterCancel(writer);
        writer.FinishCancelled(true);
    }
}
