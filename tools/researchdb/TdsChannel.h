#pragma once

#include <chrono>
#include <cstdint>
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

    explicit TdsChannel(int inSocket) : _socket(inSocket) {}
    ~TdsChannel();
    TdsChannel(const TdsChannel&) = delete;
    TdsChannel& operator=(const TdsChannel&) = delete;

    // A whole message, or nothing when the client closed cleanly between messages.
    std::optional<TdsMessage> ReadMessage();
    // True when input arrived (or the client closed) within inTimeout.
    bool WaitReadable(std::chrono::milliseconds inTimeout);
    void Send(uint8_t inType, std::string_view inPayload, bool inEndOfMessage);

    void SetPacketSize(size_t inBytes) { _packetSize = inBytes; }
    size_t PacketSize() const { return _packetSize; }
    void SetSpid(uint16_t inSpid) { _spid = inSpid; }
    // Wakes a thread blocked on this socket; safe from another thread.
    void Shutdown();

private:
    // False when the client closed before the first byte and inEofAllowed is set.
    bool ReadExact(char* outBytes, size_t inCount, bool inEofAllowed);

    int _socket;
    size_t _packetSize = 4096;
    uint16_t _spid = 0;
    uint8_t _packetId = 1;
};
