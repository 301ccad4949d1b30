/*
 * Decodes the payload of a TDS remote procedure call request into a list of calls, each with its
 * procedure and parameters. Parse walks the payload with a single reader: headers, procedure name
 * or number, option flags, then parameters until a separator or the end. ReadTypedValue takes the
 * type byte of a parameter and picks the layout of the value behind it. A malformed layout throws
 * ProtocolError and ends the parsing, whereas a float that is not finite is noted in its parameter
 * and reading goes on. NULL leaves the parameter's value untouched.
 */
#include "RpcRequest.h"

#include "ByteReader.h"
#include "ProtocolError.h"
#include "RequestHeaders.h"
#include "TextCodec.h"

#include <bit>
#include <cmath>
#include <cstdio>

namespace
{
constexpr uint16_t PROC_ID_MARKER = 0xFFFF;
constexpr uint16_t USHORT_NULL = 0xFFFF;
constexpr uint32_t LONG_NULL = 0xFFFFFFFF;
constexpr uint64_t PLP_NULL = ~0ull;
constexpr uint64_t PLP_UNKNOWN_LENGTH = ~0ull - 1;
constexpr size_t MAX_VALUE_BYTES = 32u << 20;

enum class eTextKind
{
    None,
    SingleByte,
    Unicode,
    Binary,
};

std::string Hex(uint8_t inValue)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "0x%02X", inValue);
    return buffer;
}

// LittleEndian fills the upper bits with zeros, so the cast to the value's own width is what
// brings back the sign: 0xFFFE in two bytes becomes -2, while 0xFE in one byte stays 254.
int64_t SignedOf(uint64_t inBits, size_t inBytes)
{
    switch (inBytes)
    {
    case 1:
        return static_cast<uint8_t>(inBits); // TINYINT is unsigned
    case 2:
        return static_cast<int16_t>(inBits);
    case 4:
        return static_cast<int32_t>(inBits);
    default:
        return static_cast<int64_t>(inBits);
    }
}

// Starts from the last byte, the most significant: 34 12 gives 0x1234. The result has room for
// eight bytes.
uint64_t LittleEndian(std::string_view inBytes)
{
    uint64_t value = 0;
    for (size_t i = inBytes.size(); i-- > 0;)
    {
        value = (value << 8) | static_cast<uint8_t>(inBytes[i]);
    }
    return value;
}

// Consumes the eight length bytes only when they mean NULL; otherwise it steps back, because
// ReadPlp reads the same bytes as the total.
bool PeekPlpNull(ByteReader& ioReader)
{
    size_t mark = ioReader.Position();
    if (ioReader.U64() == PLP_NULL)
    {
        return true;
    }
    ioReader.Seek(mark);
    return false;
}

// Joins chunks until one of length 0. A total of 6 with chunks of 4 and 2 is accepted; with a lone
// chunk of 4 it throws. When the sender marks the total as unknown, the terminator alone ends the
// value.
std::string ReadPlp(ByteReader& ioReader)
{
    uint64_t total = ioReader.U64();
    if (total != PLP_UNKNOWN_LENGTH && total > MAX_VALUE_BYTES)
    {
        throw ProtocolError("PLP value of " + std::to_string(total) + " bytes is too large");
    }
    std::string bytes;
    while (true)
    {
        uint32_t chunk = ioReader.U32();
        if (chunk == 0)
        {
            break;
        }
        // Checked before the chunk is read, and needed besides the test above because an unknown
        // total passes that one.
        if (bytes.size() + chunk > MAX_VALUE_BYTES)
        {
            throw ProtocolError("PLP value is too large");
        }
        bytes.append(ioReader.Bytes(chunk));
    }
    if (total != PLP_UNKNOWN_LENGTH && bytes.size() != total)
    {
        throw ProtocolError("PLP chunks hold " + std::to_string(bytes.size()) + " bytes, header said " +
                            std::to_string(total));
    }
    return bytes;
}

SqlValue TextValue(std::string_view inBytes, eTextKind inKind)
{
    switch (inKind)
    {
    case eTextKind::Unicode:
        if (inBytes.size() % 2 != 0)
        {
            throw ProtocolError("odd byte count in a Unicode value");
        }
        return SqlValue::Text(TextCodec::Utf16LeToUtf8(inBytes));
    case eTextKind::SingleByte:
        return SqlValue::Text(TextCodec::Cp1252ToUtf8(inBytes));
    default:
        return SqlValue::Binary(std::string(inBytes));
    }
}

// The first three groups are stored little-endian and so are printed reversed, the last eight
// bytes in order: 33 22 11 00 at the start prints as 00112233. The caller has checked for 16
// bytes.
std::string GuidText(std::string_view inBytes)
{
    auto at = [&](size_t inIndex) { return static_cast<unsigned>(static_cast<uint8_t>(inBytes[inIndex])); };
    char buffer[40];
    std::snprintf(buffer, sizeof buffer,
                  "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", at(3), at(2), at(1),
                  at(0), at(5), at(4), at(7), at(6), at(8), at(9), at(10), at(11), at(12), at(13), at(14),
                  at(15));
    return buffer;
}

SqlError InvalidFloat(size_t inOrdinal, const std::string& inName, bool inSingle)
{
    return SqlError(
        8023, 16,
        "The incoming tabular data stream (TDS) remote procedure call (RPC) protocol stream is "
        "incorrect. Parameter " +
            std::to_string(inOrdinal) + " (\"" + inName +
            "\"): The supplied value is not a valid instance of data type " + (inSingle ? "real" : "float") +
            ". Check the source data for invalid values. An example of an invalid value is data of "
            "numeric type with scale greater than precision.");
}

// The first byte is the sign, 1 for positive, and the rest a little-endian magnitude. 01 39 30 00
// 00 with scale 2 is 12345 / 100 = 123.45. As the result is a double, digits beyond its precision
// are rounded.
double DecimalValue(std::string_view inBytes, uint8_t inScale)
{
    bool positive = inBytes[0] == 1;
    double magnitude = 0;
    for (size_t i = inBytes.size(); i-- > 1;)
    {
        magnitude = magnitude * 256 + static_cast<uint8_t>(inBytes[i]);
    }
    double value = magnitude / std::pow(10.0, inScale);
    return positive ? value : -value;
}

// Reads TYPE_INFO and the value that follows it.
void ReadTypedValue(ByteReader& ioReader, RpcParameter& ioParameter, size_t inOrdinal)
{
    uint8_t type = ioReader.U8();
    // Stores the error instead of throwing, so that the reader still moves on to the next
    // parameter. The value is set either way; Invalid tells the two cases apart.
    auto checkFloat = [&](double inValue, bool inSingle)
    {
        if (!std::isfinite(inValue))
        {
            ioParameter.Invalid = InvalidFloat(inOrdinal, ioParameter.Name, inSingle);
        }
        ioParameter.Value = SqlValue::Real(inValue);
    };
    switch (type)
    {
    case 0x1F: // NULLTYPE
        return;
    case 0x30: // INT1
    case 0x34: // INT2
    case 0x38: // INT4
    case 0x7F: // INT8
    {
        size_t size = type == 0x30 ? 1 : type == 0x34 ? 2 : type == 0x38 ? 4 : 8;
        ioParameter.Value = SqlValue::Integer(SignedOf(LittleEndian(ioReader.Bytes(size)), size));
        return;
    }
    case 0x32: // BIT
        ioParameter.Value = SqlValue::Integer(ioReader.U8() != 0 ? 1 : 0);
        return;
    case 0x3B: // FLT4
        checkFloat(std::bit_cast<float>(ioReader.U32()), true);
        return;
    case 0x3E: // FLT8
        checkFloat(std::bit_cast<double>(ioReader.U64()), false);
        return;
    case 0x26: // INTN
    case 0x68: // BITN
    case 0x6D: // FLTN
    case 0x6E: // MONEYN
    case 0x24: // GUID
    {
        uint8_t maximum = ioReader.U8();
        uint8_t length = ioReader.U8();
        if (length == 0)
        {
            return;
        }
        if (length > maximum)
        {
            throw ProtocolError("value of " + std::to_string(length) + " bytes exceeds its type's " +
                                std::to_string(maximum));
        }
        std::string_view bytes = ioReader.Bytes(length);
        // Type and length have to match as a pair; a BITN of 4 bytes, for example, falls through
        // to the error at the end.
        if (type == 0x26 && (length == 1 || length == 2 || length == 4 || length == 8))
        {
            ioParameter.Value = SqlValue::Integer(SignedOf(LittleEndian(bytes), length));
        }
        else if (type == 0x68 && length == 1)
        {
            ioParameter.Value = SqlValue::Integer(bytes[0] != 0 ? 1 : 0);
        }
        else if (type == 0x6D && length == 4)
        {
            checkFloat(std::bit_cast<float>(static_cast<uint32_t>(LittleEndian(bytes))), true);
        }
        else if (type == 0x6D && length == 8)
        {
            checkFloat(std::bit_cast<double>(LittleEndian(bytes)), false);
        }
        else if (type == 0x6E && length == 4)
        {
            // Money is an integer count of ten-thousandths: 12345 is 1.2345.
            ioParameter.Value = SqlValue::Real(static_cast<int32_t>(LittleEndian(bytes)) / 10000.0);
        }
        else if (type == 0x6E && length == 8)
        {
            // The eight-byte form sends its high half first, each half little-endian: 00 00 00 00
            // 10 27 00 00 is 10000, or 1.0. Reading all eight bytes in one go would swap the
            // halves.
            uint64_t bits = (LittleEndian(bytes.substr(0, 4)) << 32) | LittleEndian(bytes.substr(4, 4));
            ioParameter.Value = SqlValue::Real(static_cast<int64_t>(bits) / 10000.0);
        }
        else if (type == 0x24 && length == 16)
        {
            ioParameter.Value = SqlValue::Text(GuidText(bytes));
        }
        else
        {
            throw ProtocolError("invalid length " + std::to_string(length) + " for type " + Hex(type));
        }
        return;
    }
    case 0x6A: // DECIMALN
    case 0x6C: // NUMERICN
    {
        ioReader.U8(); // maximum length
        ioReader.U8(); // precision
        uint8_t scale = ioReader.U8();
        uint8_t length = ioReader.U8();
        if (length == 0)
        {
            return;
        }
        if (length > 17 || length < 2)
        {
            throw ProtocolError("invalid decimal length " + std::to_string(length));
        }
        std::string_view bytes = ioReader.Bytes(length);
        ioParameter.Value = SqlValue::Real(DecimalValue(bytes, scale));
        return;
    }
    case 0xA7: // BIGVARCHR
    case 0xAF: // BIGCHAR
    case 0xE7: // NVARCHAR
    case 0xEF: // NCHAR
    case 0xA5: // BIGVARBIN
    case 0xAD: // BIGBINARY
    {
        eTextKind kind = (type == 0xE7 || type == 0xEF)   ? eTextKind::Unicode
                         : (type == 0xA7 || type == 0xAF) ? eTextKind::SingleByte
                                                          : eTextKind::Binary;
        uint16_t maximum = ioReader.U16();
        if (kind != eTextKind::Binary)
        {
            ioReader.Skip(5); // collation; the server's code page applies
        }
        // Set before the NULL checks, so a NULL parameter still shows that it was declared with a
        // single-byte type.
        ioParameter.SingleByteText = kind == eTextKind::SingleByte;
        // 0xFFFF as the declared size marks a MAX type, whose value comes in chunks rather than
        // after a 16-bit length.
        if (maximum == USHORT_NULL)
        {
            if (PeekPlpNull(ioReader))
            {
                return;
            }
            ioParameter.Value = TextValue(ReadPlp(ioReader), kind);
            return;
        }
        uint16_t length = ioReader.U16();
        if (length == USHORT_NULL)
        {
            return;
        }
        if (length > maximum)
        {
            throw ProtocolError("value of " + std::to_string(length) + " bytes exceeds its declared " +
                                std::to_string(maximum));
        }
        ioParameter.Value = TextValue(ioReader.Bytes(length), kind);
        return;
    }
    case 0x23: // TEXT
    case 0x63: // NTEXT
    case 0x22: // IMAGE
    {
        eTextKind kind = type == 0x63   ? eTextKind::Unicode
                         : type == 0x23 ? eTextKind::SingleByte
                                        : eTextKind::Binary;
        ioReader.U32(); // maximum length
        if (kind != eTextKind::Binary)
        {
            ioReader.Skip(5);
        }
        ioParameter.SingleByteText = kind == eTextKind::SingleByte;
        // This length has 32 bits, so NULL is 0xFFFFFFFF and the size limit must be tested here;
        // the 16-bit lengths above cannot reach it.
        uint32_t length = ioReader.U32();
        if (length == LONG_NULL)
        {
            return;
        }
        if (length > MAX_VALUE_BYTES)
        {
            throw ProtocolError("text value of " + std::to_string(length) + " bytes is too large");
        }
        ioParameter.Value = TextValue(ioReader.Bytes(length), kind);
        return;
    }
    default:
        throw ProtocolError("unsupported parameter type " + Hex(type) + " for " + ioParameter.Name);
    }
}

// Tested where the next parameter's name length would stand, so these three values are never taken
// as a name length.
bool IsCallSeparator(uint8_t inByte)
{
    return inByte == 0x80 || inByte == 0xFE || inByte == 0xFF;
}
} // namespace

std::vector<RpcCall> RpcRequest::Parse(std::string_view inPayload)
{
    ByteReader reader(inPayload);
    RequestHeaders::Skip(reader);
    std::vector<RpcCall> calls;
    while (!reader.AtEnd())
    {
        RpcCall call;
        uint16_t nameLength = reader.U16();
        // 0xFFFF in place of a name length says that a 16-bit procedure number follows; any other
        // value is the length of the name.
        if (nameLength == PROC_ID_MARKER)
        {
            call.ProcId = reader.U16();
        }
        else
        {
            call.ProcName = reader.Utf16Text(nameLength);
        }
        reader.U16(); // option flags
        while (!reader.AtEnd())
        {
            // The next byte is either a separator, which stays consumed, or the length of a
            // parameter name, which has to be read again, hence the step back.
            size_t mark = reader.Position();
            if (IsCallSeparator(reader.U8()))
            {
                break;
            }
            reader.Seek(mark);
            RpcParameter parameter;
            parameter.Name = reader.ByteLengthUtf16();
            reader.U8(); // status flags; output parameters are not returned
            // The parameter is not in the list yet, so size plus one is its position counted from
            // 1, for the error text.
            ReadTypedValue(reader, parameter, call.Parameters.size() + 1);
            call.Parameters.push_back(std::move(parameter));
        }
        calls.push_back(std::move(call));
    }
    // Reached when nothing follows the headers. A separator after the last call adds no empty
    // call, as the outer loop stops at the end of the payload.
    if (calls.empty())
    {
        throw ProtocolError("RPC request without a procedure");
    }
    return calls;
}
