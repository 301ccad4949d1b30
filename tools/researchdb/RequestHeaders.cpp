/*
 * Moves a reader past the ALL_HEADERS block without interpreting it, checking that the nested
 * lengths add up.
 */
#include "RequestHeaders.h"

#include "ByteReader.h"
#include "ProtocolError.h"

void RequestHeaders::Skip(ByteReader& ioReader)
{
    size_t start = ioReader.Position();
    uint32_t total = ioReader.U32();
    // The total includes its own 4 bytes.
    if (total < 4 || total - 4 > ioReader.Remaining())
    {
        throw ProtocolError("ALL_HEADERS length " + std::to_string(total) + " does not fit the request");
    }
    size_t end = start + total;
    while (ioReader.Position() < end)
    {
        uint32_t length = ioReader.U32();
        // A header's length includes its own 4 bytes, already read, and a 2-byte type, hence the
        // minimum of 6.
        if (length < 6 || ioReader.Position() - 4 + length > end)
        {
            throw ProtocolError("request header length " + std::to_string(length) +
                                " does not fit ALL_HEADERS");
        }
        ioReader.Skip(length - 4);
    }
}
