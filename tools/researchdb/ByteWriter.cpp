/*
 * Builds a message by appending, with wider integers split into halves until U8 stores single
 * bytes; the order of the halves sets the byte order.
 */
#include "ByteWriter.h"

#include "TextCodec.h"

#include <stdexcept>

void ByteWriter::U16(uint16_t inValue)
{
    U8(static_cast<uint8_t>(inValue & 0xFF));
    U8(static_cast<uint8_t>(inValue >> 8));
}

void ByteWriter::U16BigEndian(uint16_t inValue)
{
    U8(static_cast<uint8_t>(inValue >> 8));
    U8(static_cast<uint8_t>(inValue & 0xFF));
}

void ByteWriter::U32(uint32_t inValue)
{
    U16(static_cast<uint16_t>(inValue & 0xFFFF));
    U16(static_cast<uint16_t>(inValue >> 16));
}

void ByteWriter::U32BigEndian(uint32_t inValue)
{
    U16BigEndian(static_cast<uint16_t>(inValue >> 16));
    U16BigEndian(static_cast<uint16_t>(inValue & 0xFFFF));
}

void ByteWriter::U64(uint64_t inValue)
{
    U32(static_cast<uint32_t>(inValue & 0xFFFFFFFFu));
    U32(static_cast<uint32_t>(inValue >> 32));
}

void ByteWriter::ByteLengthUtf16(std::string_view inUtf8)
{
    std::string text = TextCodec::Utf8ToUtf16Le(inUtf8);
    // The size is halved because a UTF-16 unit takes two bytes. The check comes before anything is
    // written, so a throw leaves the buffer unchanged.
    if (text.size() / 2 > 0xFF)
    {
        throw std::length_error("B_VARCHAR text longer than 255 characters");
    }
    U8(static_cast<uint8_t>(text.size() / 2));
    Bytes(text);
}

void ByteWriter::UShortLengthUtf16(std::string_view inUtf8)
{
    std::string text = TextCodec::Utf8ToUtf16Le(inUtf8);
    if (text.size() / 2 > 0xFFFF)
    {
        // Here long text is cut instead of refused, since the prefix cannot count beyond 65535
        // units.
        text.resize(0xFFFF * 2);
    }
    U16(static_cast<uint16_t>(text.size() / 2));
    Bytes(text);
}
