#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TdsReply
{
    std::vector<int32_t> ErrorNumbers;
    std::vector<std::string> ErrorTexts;
    std::vector<uint64_t> RowCounts; // of the DONE tokens that carry a count

    int32_t FirstError() const { return ErrorNumbers.empty() ? 0 : ErrorNumbers.front(); }
};

// A bare TDS 7.4 client for sending the stand-in what no well-behaved client library sends: floods,
// silence, forged names, raw requests. It reads replies without result sets (ERROR, INFO, DONE and the
// login's tokens); every read gives up after a generous limit instead of hanging a failing test.
class TdsTestClient
{
public:
    static constexpr uint8_t PACKET_SQL_BATCH = 0x01;
    static constexpr uint8_t PACKET_RPC = 0x03;
    static constexpr uint8_t PACKET_LOGIN7 = 0x10;
    static constexpr uint8_t PACKET_PRELOGIN = 0x12;

    explicit TdsTestClient(uint16_t inPort);
    ~TdsTestClient();
    TdsTestClient(const TdsTestClient&) = delete;
    TdsTestClient& operator=(const TdsTestClient&) = delete;

    // Pre-login and LOGIN7; the reply tells whether the login was refused.
    TdsReply Login(const std::string& inUser, const std::string& inPassword,
                   const std::string& inAppName = "tds-test-client");
    TdsReply Batch(std::string_view inSql);
    // An RPC request of ALL_HEADERS followed by inBody (procedure and parameters).
    TdsReply Rpc(std::string_view inBody);

    // One TDS packet; without inEndOfMessage the server waits for more of the message.
    void SendPacket(uint8_t inType, std::string_view inBody, bool inEndOfMessage);
    void SendMessage(uint8_t inType, std::string_view inPayload);
    TdsReply ReadReply();
    // True when the server closed the connection within inLimit.
    bool WaitClosed(std::chrono::milliseconds inLimit);

    static std::string Utf16(std::string_view inUtf8);

private:
    std::string ReadMessage();
    std::string ReadExact(size_t inCount);

    int _socket = -1;
};
