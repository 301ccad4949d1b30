#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Bounds-checked reads of little-endian TDS fields; any overrun is a ProtocolError, never undefined
// behaviour.
class ByteReader
{
public:
    explicit ByteReader(std::string_view inBytes) : _bytes(inBytes) {}

    uint8_t U8();
    uint16_t U16();
    uint16_t U16BigEndian();
    uint32_t U32();
    uint64_t U64();
    std::string_view Bytes(size_t inCount);
    void Skip(size_t inCount) { Bytes(inCount); }
    // UCS-2 text of inChars characters, returned as UTF-8.
    std::string Utf16Text(size_t inChars);
    std::string ByteLengthUtf16();   // B_VARCHAR
    std::string UShortLengthUtf16(); // US_VARCHAR

    size_t Position() const { return _position; }
    size_t Remaining() const { return _bytes.size() - _position; }
    bool AtEnd() const { return _position == _bytes.size(); }
    void Seek(size_t inPosition);

private:
    void Require(size_t inCount) const;

    std::string_view _bytes;
    size_t _position = 0;
};
