#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

struct TdsMessage
{
    uint8_t Type = 0;
    uint8_t Status = 0; // status byte of the first packet (reset-connection flags live there)
    std::string Payload;
};

// One client socket, framed into TDS packets: reads whole messages, writes responses split at the packet
// size.
class TdsChannel
{
public:
    static constexpr uint8_t STATUS_END_OF_MESSAGE = 0x01;
    static constexpr uint8_t STATUS_RESET_CONNECTION = 0x08;
    static constexpr uint8_t STATUS_RESET_CONNECTION_KEEP_TRANSACTION = 0x10;
    static constexpr size_t MAX_MESSAGE_BYTES = 64u << 20;

    explicit TdsChannel(int inSocket) : _socket(inSocket) {}
    ~TdsChannel();
    TdsChannel(const TdsChannel&) = delete;
    TdsChannel& operator=(const TdsChannel&) = delete;

    using Deadline = std::optional<std::chrono::steady_clock::time_point>;

    // A whole message, or nothing when the client closed cleanly between messages. Throws ReadTimedOut when
    // inDeadline passes first, and ProtocolError for a message larger than the message limit.
    std::optional<TdsMessage> ReadMessage(Deadline inDeadline = std::nullopt);
    // True when input arrived (or the client closed) within inTimeout; a negative one waits without end.
    bool WaitReadable(std::chrono::milliseconds inTimeout);
    void Send(uint8_t inType, std::string_view inPayload, bool inEndOfMessage);

    void SetPacketSize(size_t inBytes) { _packetSize = inBytes; }
    size_t PacketSize() const { return _packetSize; }
    void SetSpid(uint16_t inSpid) { _spid = inSpid; }
    // The largest message the client may send; small until it has logged in.
    void SetMessageLimit(size_t inBytes) { _messageLimit = inBytes; }
    // Wakes a thread blocked on this socket; safe from another thread.
    void Shutdown();
    // Closes the socket at once, so the client sees the end without waiting for the server to clean up.
    void Close();

private:
    // False when the client closed before the first byte and inEofAllowed is set.
    bool ReadExact(char* outBytes, size_t inCount, bool inEofAllowed, Deadline inDeadline);

    std::mutex _socketMutex; // Shutdown from another thread must never meet a closed, reused descriptor
    int _socket;
    size_t _messageLimit = MAX_MESSAGE_BYTES;
    size_t _packetSize = 4096;
    uint16_t _spid = 0;
    uint8_t _packetId = 1;
};
