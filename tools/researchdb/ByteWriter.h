#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Appends little-endian TDS fields to a byte string.
class ByteWriter
{
public:
    void U8(uint8_t inValue) { _bytes.push_back(static_cast<char>(inValue)); }
    void U16(uint16_t inValue);
    void U16BigEndian(uint16_t inValue);
    void U32(uint32_t inValue);
    void U32BigEndian(uint32_t inValue);
    void U64(uint64_t inValue);
    void Bytes(std::string_view inBytes) { _bytes.append(inBytes); }
    // UTF-8 text written as UCS-2 with a length prefix counted in characters.
    void ByteLengthUtf16(std::string_view inUtf8);
    void UShortLengthUtf16(std::string_view inUtf8);

    size_t Size() const { return _bytes.size(); }
    const std::string& Data() const { return _bytes; }
    std::string Take() { return std::move(_bytes); }

private:
    std::string _bytes;
};
