#pragma once

class ByteReader;

// The ALL_HEADERS block that starts batches, RPCs and transaction requests from TDS 7.2 on.
class RequestHeaders
{
public:
    static void Skip(ByteReader& ioReader);
};
