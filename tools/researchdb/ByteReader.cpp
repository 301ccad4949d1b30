/*
 * Walks one position through a borrowed view, building wider integers from U8 and taking text
 * through Bytes, so Require runs before any bytes are consumed.
 */
#include "ByteReader.h"

#include "ProtocolError.h"
#include "TextCodec.h"

void ByteReader::Require(size_t inCount) const
{
    // Comparing with the remaining count, instead of adding to the position, cannot overflow for a
    // huge inCount.
    if (inCount > Remaining())
    {
        throw ProtocolError("truncated field: need " + std::to_string(inCount) + " bytes at offset " +
                            std::to_string(_position) + ", have " + std::to_string(Remaining()));
    }
}

uint8_t ByteReader::U8()
{
    Require(1);
    return static_cast<uint8_t>(_bytes[_position++]);
}

uint16_t ByteReader::U16()
{
    // Two statements fix the order of the reads: bytes 34 12 give 0x1234.
    uint16_t low = U8();
    uint16_t high = U8();
    return static_cast<uint16_t>(low | (high << 8));
}

uint16_t ByteReader::U16BigEndian()
{
    uint16_t high = U8();
    uint16_t low = U8();
    return static_cast<uint16_t>(low | (high << 8));
}

uint32_t ByteReader::U32()
{
    uint32_t low = U16();
    uint32_t high = U16();
    return low | (high << 16);
}

uint64_t ByteReader::U64()
{
    uint64_t low = U32();
    uint64_t high = U32();
    return low | (high << 32);
}

std::string_view ByteReader::Bytes(size_t inCount)
{
    Require(inCount);
    // The result points into the message and must not outlive it.
    std::string_view result = _bytes.substr(_position, inCount);
    _position += inCount;
    return result;
}

std::string ByteReader::Utf16Text(size_t inChars)
{
    return TextCodec::Utf16LeToUtf8(Bytes(inChars * 2));
}

std::string ByteReader::ByteLengthUtf16()
{
    return Utf16Text(U8());
}

std::string ByteReader::UShortLengthUtf16()
{
    return Utf16Text(U16());
}

void ByteReader::Seek(size_t inPosition)
{
    // The size itself is allowed and puts the reader at its end.
    if (inPosition > _bytes.size())
    {
        throw ProtocolError("offset " + std::to_string(inPosition) + " points past the end of a " +
                            std::to_string(_bytes.size()) + "-byte message");
    }
    _position = inPosition;
}
