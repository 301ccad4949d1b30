/*
 * Speaks just enough TDS over a loopback socket to log in, send batches and RPC requests, and read
 * back errors and row counts. Requests are built as byte strings, cut into packets by SendMessage
 * and sent by SendPacket; answers are joined by ReadMessage and walked token by token in
 * ReadReply. Login has to come before Batch and Rpc, and all three read the whole reply before
 * returning, so replies stay matched to requests. A failed or timed-out send or read surfaces as
 * std::runtime_error.
 */
#include "TdsTestClient.h"

#include "TextCodec.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
constexpr size_t PACKET_SIZE = 4096;
constexpr uint8_t STATUS_END_OF_MESSAGE = 0x01;
constexpr int READ_LIMIT_SECONDS = 20;

void AppendU16(std::string& ioBytes, uint16_t inValue)
{
    ioBytes.push_back(static_cast<char>(inValue & 0xFF));
    ioBytes.push_back(static_cast<char>(inValue >> 8));
}

void AppendU32(std::string& ioBytes, uint32_t inValue)
{
    AppendU16(ioBytes, static_cast<uint16_t>(inValue & 0xFFFF));
    AppendU16(ioBytes, static_cast<uint16_t>(inValue >> 16));
}

uint16_t U16At(std::string_view inBytes, size_t inAt)
{
    // char may be signed, so each byte goes through uint8_t first; 0xFF would otherwise widen to
    // -1 and fill the high bits. at() throws when the reply is too short.
    return static_cast<uint16_t>(static_cast<uint8_t>(inBytes.at(inAt)) |
                                 (static_cast<uint8_t>(inBytes.at(inAt + 1)) << 8));
}

uint32_t U32At(std::string_view inBytes, size_t inAt)
{
    return U16At(inBytes, inAt) | (static_cast<uint32_t>(U16At(inBytes, inAt + 2)) << 16);
}

// Option entries hold big-endian offsets counted from the payload's start: two entries of five
// bytes and the terminator make 11 (0x0B), and after six version bytes the encryption byte sits at
// 17 (0x11).
std::string Prelogin()
{
    // VERSION (6 bytes) and ENCRYPTION (not supported), then the terminator.
    std::string payload = {
        0x00, 0x00, 0x0B, 0x00, 0x06, 0x01, 0x00, 0x11, 0x00, 0x01, static_cast<char>(0xFF)};
    payload += std::string("\x0F\x00\x07\xD0\x00\x00", 6);
    payload.push_back(0x02);
    return payload;
}

std::string Login7(const std::string& inUser, const std::string& inPassword, const std::string& inAppName)
{
    std::string password = TdsTestClient::Utf16(inPassword);
    for (char& byte : password)
    {
        unsigned value = static_cast<unsigned char>(byte);
        // LOGIN7 wants each password byte with its nibbles swapped and then XORed with 0xA5: 'a'
        // is 61 00 in UTF-16LE and becomes B3 A5.
        byte = static_cast<char>((((value << 4) | (value >> 4)) & 0xFF) ^ 0xA5);
    }
    // HostName, UserName, Password, AppName, ServerName, (extension), CltIntName, Language, Database.
    std::vector<std::string> fields = {TdsTestClient::Utf16("test-host"),
                                       TdsTestClient::Utf16(inUser),
                                       password,
                                       TdsTestClient::Utf16(inAppName),
                                       TdsTestClient::Utf16("127.0.0.1"),
                                       "",
                                       TdsTestClient::Utf16("tds-test"),
                                       "",
                                       TdsTestClient::Utf16("DravikPsychGames")};
    // The fixed part is 36 bytes, then nine offset and length pairs of four bytes (72 in all),
    // then 22 zero bytes up to 94, where the strings start.
    constexpr size_t FIXED = 94;
    std::string fixed;
    AppendU32(fixed, 0); // length, set below
    AppendU32(fixed, 0x74000004);
    AppendU32(fixed, PACKET_SIZE);
    fixed.append(12, '\0');                      // client version, process id, connection id
    fixed += std::string("\xE0\x03\x00\x00", 4); // option flags 1, 2, type flags, option flags 3
    fixed.append(8, '\0');                       // time zone, LCID
    std::string data;
    for (const std::string& field : fields)
    {
        // Offsets count bytes from the start of the message, lengths count UTF-16 units:
        // "test-host" gets 94 and 9, and the user name starts at 112. Empty fields still need
        // their pair, since position alone tells the fields apart.
        AppendU16(fixed, static_cast<uint16_t>(FIXED + data.size()));
        AppendU16(fixed, static_cast<uint16_t>(field.size() / 2));
        data += field;
    }
    fixed.append(FIXED - fixed.size(), '\0'); // client id, SSPI, attach file, change password, long SSPI
    std::string login = fixed + data;
    std::string length;
    AppendU32(length, static_cast<uint32_t>(login.size()));
    login.replace(0, 4, length);
    return login;
}
} // namespace

TdsTestClient::TdsTestClient(uint16_t inPort)
{
    _socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(inPort);
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    // A constructor that throws never runs the destructor, so the socket is closed here first.
    if (_socket < 0 || ::connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
    {
        ::close(_socket);
        throw std::runtime_error("cannot connect to the stand-in");
    }
    // A timed-out recv or send returns -1, which the loops below turn into an exception.
    timeval limit{READ_LIMIT_SECONDS, 0};
    ::setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    ::setsockopt(_socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

TdsTestClient::~TdsTestClient()
{
    ::close(_socket);
}

std::string TdsTestClient::Utf16(std::string_view inUtf8)
{
    return TextCodec::Utf8ToUtf16Le(inUtf8);
}

void TdsTestClient::SendPacket(uint8_t inType, std::string_view inBody, bool inEndOfMessage)
{
    // The header's length is big-endian, unlike the LOGIN7 numbers, and includes the eight header
    // bytes; at 16 bits it limits the body to 65527 bytes.
    size_t length = inBody.size() + 8;
    std::string packet = {static_cast<char>(inType),
                          static_cast<char>(inEndOfMessage ? STATUS_END_OF_MESSAGE : 0),
                          static_cast<char>(length >> 8),
                          static_cast<char>(length & 0xFF),
                          0,
                          0,
                          1,
                          0};
    packet.append(inBody);
    size_t sent = 0;
    while (sent < packet.size())
    {
        // send may take only part of the packet. MSG_NOSIGNAL turns a write to a closed connection
        // into an error instead of a SIGPIPE that would end the test program.
        ssize_t count = ::send(_socket, packet.data() + sent, packet.size() - sent, MSG_NOSIGNAL);
        if (count <= 0)
        {
            throw std::runtime_error("the stand-in closed the connection while the client was sending");
        }
        sent += static_cast<size_t>(count);
    }
}

void TdsTestClient::SendMessage(uint8_t inType, std::string_view inPayload)
{
    size_t body = PACKET_SIZE - 8;
    size_t offset = 0;
    // The loop runs at least once, so an empty payload still sends one packet that ends the
    // message. 5000 bytes go out as 4088 and 912, and only the second is marked as the end.
    do
    {
        std::string_view part = inPayload.substr(offset, body);
        offset += part.size();
        SendPacket(inType, part, offset >= inPayload.size());
    } while (offset < inPayload.size());
}

std::string TdsTestClient::ReadExact(size_t inCount)
{
    std::string bytes(inCount, '\0');
    size_t done = 0;
    while (done < inCount)
    {
        ssize_t count = ::recv(_socket, bytes.data() + done, inCount - done, 0);
        if (count <= 0)
        {
            throw std::runtime_error("the stand-in closed the connection or did not answer");
        }
        done += static_cast<size_t>(count);
    }
    return bytes;
}

std::string TdsTestClient::ReadMessage()
{
    std::string payload;
    bool last = false;
    while (!last)
    {
        std::string header = ReadExact(8);
        last = (static_cast<uint8_t>(header[1]) & STATUS_END_OF_MESSAGE) != 0;
        size_t length =
            (static_cast<size_t>(static_cast<uint8_t>(header[2])) << 8) | static_cast<uint8_t>(header[3]);
        payload += ReadExact(length - 8);
    }
    return payload;
}

TdsReply TdsTestClient::ReadReply()
{
    std::string payload = ReadMessage();
    TdsReply reply;
    for (size_t at = 0; at < payload.size();)
    {
        uint8_t token = static_cast<uint8_t>(payload[at++]);
        switch (token)
        {
        case 0xAA: // ERROR
        case 0xAB: // INFO
        {
            size_t length = U16At(payload, at);
            if (token == 0xAA)
            {
                // After the two length bytes come the number (4 bytes), state and class (1 each),
                // the character count at 8 and the UTF-16 text at 10. INFO is stepped over by its
                // length alone.
                reply.ErrorNumbers.push_back(static_cast<int32_t>(U32At(payload, at + 2)));
                size_t characters = U16At(payload, at + 8);
                reply.ErrorTexts.push_back(TextCodec::Utf16LeToUtf8(payload.substr(at + 10, characters * 2)));
            }
            at += 2 + length;
            break;
        }
        case 0xE3: // ENVCHANGE
        case 0xAD: // LOGINACK
            at += 2 + U16At(payload, at);
            break;
        case 0x79: // RETURNSTATUS
            at += 4;
            break;
        case 0xFD: // DONE
        case 0xFE: // DONEPROC
        case 0xFF: // DONEINPROC
            // Status bit 0x10 says that the count is valid; its eight bytes follow the status and
            // a two-byte command.
            if (U16At(payload, at) & 0x10)
            {
                reply.RowCounts.push_back(static_cast<uint64_t>(U32At(payload, at + 4)) |
                                          (static_cast<uint64_t>(U32At(payload, at + 8)) << 32));
            }
            at += 12;
            break;
        default:
            // A token of unknown length cannot be stepped over, so parsing has to stop.
            throw std::runtime_error("the test client reads no token " + std::to_string(token));
        }
    }
    return reply;
}

TdsReply TdsTestClient::Login(const std::string& inUser, const std::string& inPassword,
                              const std::string& inAppName)
{
    SendMessage(PACKET_PRELOGIN, Prelogin());
    ReadMessage(); // the server's pre-login options
    SendMessage(PACKET_LOGIN7, Login7(inUser, inPassword, inAppName));
    return ReadReply();
}

TdsReply TdsTestClient::Batch(std::string_view inSql)
{
    std::string payload;
    // The total length counts its own four bytes.
    AppendU32(payload, 4); // ALL_HEADERS without headers
    SendMessage(PACKET_SQL_BATCH, payload + Utf16(inSql));
    return ReadReply();
}

TdsReply TdsTestClient::Rpc(std::string_view inBody)
{
    std::string payload;
    AppendU32(payload, 4);
    SendMessage(PACKET_RPC, payload + std::string(inBody));
    return ReadReply();
}

// Received data is read and discarded, because the close shows up only after pending bytes are
// drained. The deadline is fixed at the start, so a server that keeps sending cannot prolong the
// wait.
bool TdsTestClient::WaitClosed(std::chrono::milliseconds inLimit)
{
    auto deadline = std::chrono::steady_clock::now() + inLimit;
    while (true)
    {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        pollfd descriptor{_socket, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&descriptor, 1, static_cast<int>(left.count())) <= 0)
        {
            return false;
        }
        char buffer[4096];
        ssize_t count = ::recv(_socket, buffer, sizeof buffer, MSG_DONTWAIT);
        if (count <= 0)
        {
            return true; // end of stream or reset
        }
    }
}
