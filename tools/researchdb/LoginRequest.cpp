/*
 * Turns the bytes of a LOGIN7 message into a LoginRequest. Parse reads the fixed part strictly in
 * wire order with one ByteReader, while the (offset, length) pairs found there point into the
 * variable data, which FieldBytes cuts out of the payload. A skipped or reordered read would shift
 * everything after it. Lengths and offsets that do not fit the message end in a ProtocolError.
 */
#include "LoginRequest.h"

#include "ByteReader.h"
#include "ProtocolError.h"
#include "TextCodec.h"

namespace
{
// Variable data starts after the fixed part: 86 bytes up to TDS 7.1, 94 from 7.2 on.
constexpr size_t MIN_DATA_OFFSET = 86;
constexpr uint8_t FLAG2_INTEGRATED_SECURITY = 0x80;
constexpr uint8_t FLAG3_EXTENSION = 0x10;

// Reads one (offset, length in characters) pair and the field it points to, as raw UTF-16LE bytes.
std::string_view FieldBytes(std::string_view inPayload, ByteReader& ioReader, const char* inName)
{
    uint16_t offset = ioReader.U16();
    uint16_t chars = ioReader.U16();
    // The length counts UTF-16 units, so it is doubled for bytes. The sum is made in size_t, where
    // two 16-bit inputs cannot overflow it.
    size_t end = static_cast<size_t>(offset) + chars * 2u;
    if (chars > 0 && (offset < MIN_DATA_OFFSET || end > inPayload.size()))
    {
        throw ProtocolError(std::string("login field ") + inName + " lies outside the login message");
    }
    // The offset of an empty field is not checked above, so it is not used either: substr throws
    // when its start lies past the end.
    return inPayload.substr(chars > 0 ? offset : 0, chars * 2u);
}

std::string Field(std::string_view inPayload, ByteReader& ioReader, const char* inName)
{
    return TextCodec::Utf16LeToUtf8(FieldBytes(inPayload, ioReader, inName));
}

// LOGIN7 passwords are each byte's nibbles swapped, then XOR 0xA5.
std::string RevealPassword(std::string_view inObfuscated)
{
    std::string bytes(inObfuscated);
    for (char& byte : bytes)
    {
        // Undoes the XOR first, then the swap. The letter 'a' (0x61) arrives as 0xB3: XOR 0xA5
        // gives 0x16, and swapping the nibbles gives 0x61. This must happen before the UTF-8
        // conversion, which needs the real UTF-16 bytes.
        unsigned value = static_cast<unsigned char>(byte) ^ 0xA5u;
        byte = static_cast<char>(((value << 4) | (value >> 4)) & 0xFFu);
    }
    return TextCodec::Utf16LeToUtf8(bytes);
}
} // namespace

LoginRequest LoginRequest::Parse(std::string_view inPayload)
{
    ByteReader reader(inPayload);
    uint32_t length = reader.U32();
    if (length != inPayload.size())
    {
        throw ProtocolError("login length field " + std::to_string(length) +
                            " does not match its message of " + std::to_string(inPayload.size()) + " bytes");
    }
    LoginRequest login;
    login.TdsVersion = reader.U32();
    login.PacketSize = reader.U32();
    reader.Skip(12); // client version, process id, connection id
    reader.U8();     // option flags 1
    login.IntegratedSecurity = (reader.U8() & FLAG2_INTEGRATED_SECURITY) != 0;
    reader.U8(); // type flags
    uint8_t flags3 = reader.U8();
    reader.Skip(8); // time zone, LCID

    login.HostName = Field(inPayload, reader, "HostName");
    login.UserName = Field(inPayload, reader, "UserName");
    login.Password = RevealPassword(FieldBytes(inPayload, reader, "Password"));
    login.AppName = Field(inPayload, reader, "AppName");
    // The value is dropped, but the call moves the reader past the pair and still checks its
    // bounds.
    Field(inPayload, reader, "ServerName");
    // This pair sits between ServerName and CltIntName and is read in any case; whether it means
    // anything depends on the flag tested below.
    uint16_t extensionOffset = reader.U16();
    uint16_t extensionLength = reader.U16();
    login.ClientLibrary = Field(inPayload, reader, "CltIntName");
    login.Language = Field(inPayload, reader, "Language");
    login.Database = Field(inPayload, reader, "Database");

    if (flags3 & FLAG3_EXTENSION)
    {
        if (extensionLength < 4 || static_cast<size_t>(extensionOffset) + 4 > inPayload.size())
        {
            throw ProtocolError("login feature extension offset lies outside the login message");
        }
        // The pair does not point at the features themselves but at a 32-bit offset, which in turn
        // says where they start. The features are not parsed here; their presence is just
        // recorded.
        ByteReader pointer(inPayload.substr(extensionOffset, 4));
        uint32_t featuresAt = pointer.U32();
        if (featuresAt >= inPayload.size())
        {
            throw ProtocolError("login feature extension data lies outside the login message");
        }
        login.HasFeatureExtension = true;
    }
    return login;
}
