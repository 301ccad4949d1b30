/*
 * Splits outgoing data into packets with an eight-byte header and joins incoming packets into
 * whole messages. ReadMessage gets its bytes through ReadExact, which polls with WaitReadable when
 * a time limit applies and then receives; Send writes straight to the socket. Shutdown and Close
 * share a mutex, but reading and sending use the descriptor without it, so Close belongs to the
 * thread that runs them.
 */
#include "TdsChannel.h"

#include "ConnectionLost.h"
#include "ProtocolError.h"
#include "ReadTimedOut.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
constexpr size_t HEADER_SIZE = 8;
// A client that stops half-way through a packet is treated as gone.
constexpr int MID_PACKET_TIMEOUT_MS = 30000;
} // namespace

TdsChannel::~TdsChannel()
{
    Close();
}

// Leaves the descriptor open and _socket set: a blocked receive wakes up, and Close releases the
// descriptor later.
void TdsChannel::Shutdown()
{
    std::lock_guard lock(_socketMutex);
    if (_socket >= 0)
    {
        ::shutdown(_socket, SHUT_RDWR);
    }
}

void TdsChannel::Close()
{
    std::lock_guard lock(_socketMutex);
    if (_socket >= 0)
    {
        ::close(_socket);
        // The -1 turns a second Close, such as the destructor's, and a late Shutdown into no-ops.
        _socket = -1;
    }
}

bool TdsChannel::WaitReadable(std::chrono::milliseconds inTimeout)
{
    pollfd descriptor{_socket, POLLIN, 0};
    int result;
    do
    {
        result = ::poll(&descriptor, 1, static_cast<int>(inTimeout.count()));
    } while (result < 0 && errno == EINTR);
    return result > 0;
}

bool TdsChannel::ReadExact(char* outBytes, size_t inCount, bool inEofAllowed, Deadline inDeadline)
{
    size_t done = 0;
    while (done < inCount)
    {
        // Waiting for a new message may last without end, but after its first byte, or past its
        // first header, silence counts as a stall.
        bool midPacket = done > 0 || !inEofAllowed;
        if (midPacket || inDeadline)
        {
            auto limit = std::chrono::milliseconds(midPacket ? MID_PACKET_TIMEOUT_MS : -1);
            if (inDeadline)
            {
                // Rounding up keeps the poll from ending just before the deadline, which would be
                // reported below as a lost connection: 0.4 ms left becomes a 1 ms wait.
                auto left = std::chrono::ceil<std::chrono::milliseconds>(*inDeadline -
                                                                         std::chrono::steady_clock::now());
                // Poll takes a negative timeout as no limit, so a passed deadline must become
                // zero.
                left = std::max(left, std::chrono::milliseconds(0));
                // In mid-packet, 5 s left gives a 5 s wait and 60 s left gives 30 s. This is
                // worked out again after a partial receive.
                limit = midPacket ? std::min(limit, left) : left;
            }
            if (!WaitReadable(limit))
            {
                if (inDeadline && std::chrono::steady_clock::now() >= *inDeadline)
                {
                    throw ReadTimedOut();
                }
                throw ConnectionLost("client stalled in the middle of a packet");
            }
        }
        ssize_t received = ::recv(_socket, outBytes + done, inCount - done, 0);
        if (received < 0 && errno == EINTR)
        {
            continue;
        }
        if (received < 0)
        {
            throw ConnectionLost(std::string("receive failed: ") + std::strerror(errno));
        }
        if (received == 0)
        {
            if (done == 0 && inEofAllowed)
            {
                return false;
            }
            throw ProtocolError("connection closed in the middle of a packet (truncated packet)");
        }
        done += static_cast<size_t>(received);
    }
    return true;
}

std::optional<TdsMessage> TdsChannel::ReadMessage(Deadline inDeadline)
{
    TdsMessage message;
    bool first = true;
    while (true)
    {
        char header[HEADER_SIZE];
        if (!ReadExact(header, HEADER_SIZE, first, inDeadline))
        {
            return std::nullopt;
        }
        uint8_t type = static_cast<uint8_t>(header[0]);
        uint8_t status = static_cast<uint8_t>(header[1]);
        // Big-endian and counting the header: bytes 0x10 0x00 mean 4096, so 4088 body bytes
        // follow.
        size_t length =
            (static_cast<size_t>(static_cast<uint8_t>(header[2])) << 8) | static_cast<uint8_t>(header[3]);
        if (length < HEADER_SIZE)
        {
            throw ProtocolError("packet length " + std::to_string(length) + " is shorter than its header");
        }
        if (first)
        {
            message.Type = type;
            message.Status = status;
        }
        else if (type != message.Type)
        {
            throw ProtocolError("packet type changed from " + std::to_string(message.Type) + " to " +
                                std::to_string(type) + " inside one message");
        }
        size_t bodySize = length - HEADER_SIZE;
        // Checks the running total before the buffer grows, so the excess is never allocated.
        if (message.Payload.size() + bodySize > _messageLimit)
        {
            throw ProtocolError("message larger than " + std::to_string(_messageLimit) + " bytes");
        }
        size_t offset = message.Payload.size();
        message.Payload.resize(offset + bodySize);
        if (bodySize > 0)
        {
            ReadExact(message.Payload.data() + offset, bodySize, false, inDeadline);
        }
        first = false;
        if (status & STATUS_END_OF_MESSAGE)
        {
            return message;
        }
    }
}

void TdsChannel::Send(uint8_t inType, std::string_view inPayload, bool inEndOfMessage)
{
    // The packet size must exceed the header and fit the 16-bit length field. At 4096, a payload
    // of 5000 bytes goes out as packets of 4096 and 920 bytes.
    size_t bodyLimit = _packetSize - HEADER_SIZE;
    size_t offset = 0;
    // Runs at least once, so an empty payload still sends a bare header.
    do
    {
        size_t bodySize = std::min(bodyLimit, inPayload.size() - offset);
        bool last = offset + bodySize == inPayload.size();
        size_t length = HEADER_SIZE + bodySize;
        std::string packet;
        packet.reserve(length);
        packet.push_back(static_cast<char>(inType));
        // With inEndOfMessage false even the last packet lacks the flag, so a later Send can
        // continue the message.
        packet.push_back(static_cast<char>(last && inEndOfMessage ? STATUS_END_OF_MESSAGE : 0));
        packet.push_back(static_cast<char>(length >> 8));
        packet.push_back(static_cast<char>(length & 0xFF));
        packet.push_back(static_cast<char>(_spid >> 8));
        packet.push_back(static_cast<char>(_spid & 0xFF));
        packet.push_back(static_cast<char>(_packetId++));
        packet.push_back(0);
        packet.append(inPayload.substr(offset, bodySize));

        size_t sent = 0;
        while (sent < packet.size())
        {
            // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a
            // SIGPIPE that could end the process.
            ssize_t result = ::send(_socket, packet.data() + sent, packet.size() - sent, MSG_NOSIGNAL);
            if (result < 0 && errno == EINTR)
            {
                continue;
            }
            if (result < 0)
            {
                throw ConnectionLost(std::string("send failed: ") + std::strerror(errno));
            }
            sent += static_cast<size_t>(result);
        }
        offset += bodySize;
    } while (offset < inPayload.size());
}
