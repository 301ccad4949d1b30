/*
 * Reads the option table of a client's PRELOGIN message and builds the server's answer. Both have
 * the same layout: entries of a token, a 16-bit offset and a 16-bit length, closed by a
 * terminator, with the option data behind them. Offsets count from the start of the message, and
 * the numbers are big-endian.
 */
#include "Prelogin.h"

#include "ByteReader.h"
#include "ByteWriter.h"
#include "ProtocolError.h"

#include <vector>

namespace
{
constexpr uint8_t OPTION_VERSION = 0x00;
constexpr uint8_t OPTION_ENCRYPTION = 0x01;
constexpr uint8_t OPTION_INSTANCE = 0x02;
constexpr uint8_t OPTION_THREAD_ID = 0x03;
constexpr uint8_t OPTION_MARS = 0x04;
constexpr uint8_t OPTION_TERMINATOR = 0xFF;
constexpr size_t MAX_OPTIONS = 64;
} // namespace

uint8_t Prelogin::ParseClientEncryption(std::string_view inPayload)
{
    ByteReader reader(inPayload);
    // Stands when the client sends no encryption option. If it sends several, the last one counts.
    uint8_t encryption = ENCRYPT_OFF;
    bool sawVersion = false;
    for (size_t count = 0;; ++count)
    {
        // At most 65 tokens are read: 64 options and their terminator.
        if (count > MAX_OPTIONS)
        {
            throw ProtocolError("pre-login has no option terminator");
        }
        uint8_t token = reader.U8();
        if (token == OPTION_TERMINATOR)
        {
            break;
        }
        uint16_t offset = reader.U16BigEndian();
        uint16_t length = reader.U16BigEndian();
        // Checked for unknown options too. Together with the empty check below, it keeps the read
        // of the encryption byte inside the payload.
        if (static_cast<size_t>(offset) + length > inPayload.size())
        {
            throw ProtocolError("pre-login option " + std::to_string(token) + " points past the message");
        }
        if (token == OPTION_VERSION)
        {
            sawVersion = length >= 6;
        }
        if (token == OPTION_ENCRYPTION)
        {
            if (length < 1)
            {
                throw ProtocolError("pre-login encryption option is empty");
            }
            encryption = static_cast<uint8_t>(inPayload[offset]);
        }
    }
    if (!sawVersion)
    {
        throw ProtocolError("pre-login without a version option");
    }
    return encryption;
}

std::string Prelogin::BuildResponse()
{
    struct Option
    {
        uint8_t Token;
        std::string Data;
    };
    // Version 15.0.2000 (SQL Server 2019), sub-build 0.
    std::vector<Option> options = {
        {OPTION_VERSION, std::string("\x0F\x00\x07\xD0\x00\x00", 6)},
        {OPTION_ENCRYPTION, std::string(1, static_cast<char>(ENCRYPT_NOT_SUP))},
        {OPTION_INSTANCE, std::string(1, '\0')},
        {OPTION_THREAD_ID, std::string()},
        {OPTION_MARS, std::string(1, '\0')},
    };
    ByteWriter header;
    std::string data;
    // The data starts behind five entries of 5 bytes and the terminator, at 26. The version takes
    // 26 to 31, encryption 32 and the instance 33; the empty thread id and MARS both get offset
    // 34.
    size_t offset = options.size() * 5 + 1;
    for (const Option& option : options)
    {
        header.U8(option.Token);
        header.U16BigEndian(static_cast<uint16_t>(offset + data.size()));
        header.U16BigEndian(static_cast<uint16_t>(option.Data.size()));
        data += option.Data;
    }
    header.U8(OPTION_TERMINATOR);
    return header.Take() + data;
}
