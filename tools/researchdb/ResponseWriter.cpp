/*
 * Encodes the reply to a client request as a stream of TDS tokens and hands it to the channel in
 * packet-sized pieces. The token methods build their bytes and pass them to Append, which first
 * writes out a held-back DONE with its "more" flag, then buffers the new token and sends the
 * packets that are full. Finish writes the last DONE without the flag and sends the rest as end of
 * message. Column metadata and row values are encoded from the same column list, which is what
 * lets the client parse the rows.
 */
#include "ResponseWriter.h"

#include "ByteWriter.h"
#include "SqlError.h"
#include "TdsChannel.h"
#include "TextCodec.h"

#include <bit>
#include <cmath>

namespace
{
constexpr uint8_t PACKET_TABULAR_RESULT = 0x04;
constexpr uint8_t TOKEN_ENVCHANGE = 0xE3;
constexpr uint8_t TOKEN_INFO = 0xAB;
constexpr uint8_t TOKEN_ERROR = 0xAA;
constexpr uint8_t TOKEN_LOGINACK = 0xAD;
constexpr uint8_t TOKEN_FEATUREEXTACK = 0xAE;
constexpr uint8_t TOKEN_COLMETADATA = 0x81;
constexpr uint8_t TOKEN_ROW = 0xD1;
constexpr uint8_t TOKEN_RETURNSTATUS = 0x79;
constexpr uint8_t TYPE_INTN = 0x26;
constexpr uint8_t TYPE_BITN = 0x68;
constexpr uint8_t TYPE_FLTN = 0x6D;
constexpr uint8_t TYPE_NVARCHAR = 0xE7;
constexpr uint8_t TYPE_VARBINARY = 0xA5;
// Has two uses: as a declared size it means the MAX form of a type, and as the length of an
// NVARCHAR(n) value it means NULL.
constexpr uint16_t MAX_LENGTH = 0xFFFF;
constexpr uint64_t PLP_NULL = ~0ull;
constexpr const char* SERVER_NAME = "RESEARCHDB";
// SQL_Latin1_General_CP1_CI_AS: LCID 1033, case- and kana- and width-insensitive, sort order 52.
constexpr std::string_view COLLATION("\x09\x04\xD0\x00\x34", 5);

// WriteTypeInfo asks only for the four numeric types; BIT writes its own length of 1. WriteValue
// repeats these sizes as literals, so the two must change together.
uint8_t FixedLength(eColumnType inType)
{
    switch (inType)
    {
    case eColumnType::Int:
    case eColumnType::Real:
        return 4;
    case eColumnType::BigInt:
    case eColumnType::Float:
        return 8;
    default:
        return 1;
    }
}

void WriteTypeInfo(ByteWriter& ioWriter, const ResultColumn& inColumn)
{
    switch (inColumn.Type)
    {
    case eColumnType::Int:
    case eColumnType::BigInt:
        ioWriter.U8(TYPE_INTN);
        ioWriter.U8(FixedLength(inColumn.Type));
        break;
    case eColumnType::Real:
    case eColumnType::Float:
        ioWriter.U8(TYPE_FLTN);
        ioWriter.U8(FixedLength(inColumn.Type));
        break;
    case eColumnType::Bit:
        ioWriter.U8(TYPE_BITN);
        ioWriter.U8(1);
        break;
    case eColumnType::NVarChar:
        ioWriter.U8(TYPE_NVARCHAR);
        // The declared size counts bytes, two for each UTF-16 unit, so 4000 characters give 8000,
        // well below the 0xFFFF that would announce a MAX column.
        ioWriter.U16(static_cast<uint16_t>(inColumn.MaxChars * 2));
        ioWriter.Bytes(COLLATION);
        break;
    case eColumnType::NVarCharMax:
        ioWriter.U8(TYPE_NVARCHAR);
        ioWriter.U16(MAX_LENGTH);
        ioWriter.Bytes(COLLATION);
        break;
    case eColumnType::VarBinaryMax:
        ioWriter.U8(TYPE_VARBINARY);
        ioWriter.U16(MAX_LENGTH);
        break;
    }
}

// Writes the total size, at most one chunk and a zero chunk length as terminator. Six bytes go out
// as a 64-bit 6, a 32-bit 6, the bytes and a 32-bit 0. An empty value skips the chunk, since a
// chunk of length 0 would itself be the terminator.
void WritePlp(ByteWriter& ioWriter, std::string_view inBytes)
{
    ioWriter.U64(inBytes.size());
    if (!inBytes.empty())
    {
        ioWriter.U32(static_cast<uint32_t>(inBytes.size()));
        ioWriter.Bytes(inBytes);
    }
    ioWriter.U32(0);
}

double RealOf(const SqlValue& inValue)
{
    if (auto real = std::get_if<double>(&inValue.Data))
    {
        return *real;
    }
    if (auto integer = std::get_if<int64_t>(&inValue.Data))
    {
        return static_cast<double>(*integer);
    }
    return std::strtod(inValue.AsText().c_str(), nullptr);
}

// A stored integer is returned directly, as a detour through double would round values beyond
// 2^53. Anything else is rounded to the nearest integer, halves away from zero: 2.5 gives 3 and
// -2.5 gives -3.
int64_t IntegerOf(const SqlValue& inValue)
{
    if (auto integer = std::get_if<int64_t>(&inValue.Data))
    {
        return *integer;
    }
    return static_cast<int64_t>(std::llround(RealOf(inValue)));
}

// The width of the length prefix follows from the column type, not from the value, and must agree
// with what WriteTypeInfo announced; otherwise the client would misread everything after it.
void WriteValue(ByteWriter& ioWriter, const ResultColumn& inColumn, const SqlValue& inValue)
{
    // NULL has three forms: all ones in 64 bits for the MAX types, 0xFFFF for NVARCHAR(n) and a
    // zero length byte for the rest. An empty string differs, having a real length of 0.
    if (inValue.IsNull())
    {
        bool isPlp = inColumn.Type == eColumnType::NVarCharMax || inColumn.Type == eColumnType::VarBinaryMax;
        if (isPlp)
        {
            ioWriter.U64(PLP_NULL);
        }
        else if (inColumn.Type == eColumnType::NVarChar)
        {
            ioWriter.U16(MAX_LENGTH);
        }
        else
        {
            ioWriter.U8(0);
        }
        return;
    }
    switch (inColumn.Type)
    {
    case eColumnType::Int:
        ioWriter.U8(4);
        ioWriter.U32(static_cast<uint32_t>(IntegerOf(inValue)));
        break;
    case eColumnType::BigInt:
        ioWriter.U8(8);
        ioWriter.U64(static_cast<uint64_t>(IntegerOf(inValue)));
        break;
    case eColumnType::Real:
        ioWriter.U8(4);
        ioWriter.U32(std::bit_cast<uint32_t>(static_cast<float>(RealOf(inValue))));
        break;
    case eColumnType::Float:
        ioWriter.U8(8);
        ioWriter.U64(std::bit_cast<uint64_t>(RealOf(inValue)));
        break;
    case eColumnType::Bit:
        ioWriter.U8(1);
        ioWriter.U8(IntegerOf(inValue) != 0 ? 1 : 0);
        break;
    case eColumnType::NVarChar:
    {
        std::string text = TextCodec::Utf8ToUtf16Le(inValue.AsText());
        ioWriter.U16(static_cast<uint16_t>(text.size()));
        ioWriter.Bytes(text);
        break;
    }
    case eColumnType::NVarCharMax:
        WritePlp(ioWriter, TextCodec::Utf8ToUtf16Le(inValue.AsText()));
        break;
    case eColumnType::VarBinaryMax:
        WritePlp(ioWriter, inValue.AsText());
        break;
    }
}
} // namespace

void ResponseWriter::Append(std::string_view inToken)
{
    ReleasePending(true);
    _buffer.append(inToken);
    FlushFullPackets();
}

void ResponseWriter::ReleasePending(bool inMoreFollows)
{
    if (!_pending)
    {
        return;
    }
    ByteWriter token;
    token.U8(static_cast<uint8_t>(_pending->Kind));
    token.U16(static_cast<uint16_t>(_pending->Status | (inMoreFollows ? DONE_MORE : 0)));
    token.U16(_pending->Command);
    token.U64(_pending->RowCount);
    _pending.reset();
    _buffer.append(token.Data());
}

void ResponseWriter::FlushFullPackets()
{
    // Eight bytes of each packet are its header. With a packet size of 4096 the body is 4088, so a
    // buffer of 9000 sends 8176 and keeps 824, while one of exactly 8176 sends 4088 and keeps
    // 4088.
    size_t body = _channel.PacketSize() - 8;
    size_t whole = (_buffer.size() / body) * body;
    // Keep the tail back so the final packet is never empty.
    if (whole == _buffer.size() && whole > 0)
    {
        whole -= body;
    }
    if (whole > 0)
    {
        _channel.Send(PACKET_TABULAR_RESULT, std::string_view(_buffer).substr(0, whole), false);
        _buffer.erase(0, whole);
    }
}

void ResponseWriter::EnvChangeText(uint8_t inType, std::string_view inNew, std::string_view inOld)
{
    ByteWriter body;
    body.U8(inType);
    body.ByteLengthUtf16(inNew);
    body.ByteLengthUtf16(inOld);
    ByteWriter token;
    token.U8(TOKEN_ENVCHANGE);
    token.U16(static_cast<uint16_t>(body.Size()));
    token.Bytes(body.Data());
    Append(token.Data());
}

void ResponseWriter::EnvChangeBytes(uint8_t inType, std::string_view inNew, std::string_view inOld)
{
    ByteWriter token;
    token.U8(TOKEN_ENVCHANGE);
    // The 3 stands for the type byte and the two length bytes; a new value of 5 bytes with an
    // empty old one gives 8.
    token.U16(static_cast<uint16_t>(3 + inNew.size() + inOld.size()));
    token.U8(inType);
    token.U8(static_cast<uint8_t>(inNew.size()));
    token.Bytes(inNew);
    token.U8(static_cast<uint8_t>(inOld.size()));
    token.Bytes(inOld);
    Append(token.Data());
}

void ResponseWriter::InfoOrError(uint8_t inToken, int32_t inNumber, uint8_t inState, uint8_t inSeverity,
                                 std::string_view inMessage)
{
    ByteWriter body;
    body.U32(static_cast<uint32_t>(inNumber));
    body.U8(inState);
    body.U8(inSeverity);
    body.UShortLengthUtf16(inMessage);
    body.ByteLengthUtf16(SERVER_NAME);
    body.ByteLengthUtf16("");
    body.U32(1); // line number
    ByteWriter token;
    token.U8(inToken);
    token.U16(static_cast<uint16_t>(body.Size()));
    token.Bytes(body.Data());
    Append(token.Data());
}

void ResponseWriter::Info(int32_t inNumber, std::string_view inMessage)
{
    InfoOrError(TOKEN_INFO, inNumber, 1, 0, inMessage);
}

void ResponseWriter::Error(const SqlError& inError)
{
    // Remembered so that Finish can set DONE_ERROR on the DONE it makes up when none is pending.
    _hasError = true;
    InfoOrError(TOKEN_ERROR, inError.Number, inError.State, inError.Severity, inError.what());
}

void ResponseWriter::LoginAck(uint32_t inTdsVersion)
{
    ByteWriter body;
    body.U8(1); // T-SQL interface
    body.U32BigEndian(inTdsVersion);
    body.ByteLengthUtf16("Microsoft SQL Server");
    body.U8(15); // 15.0.2000
    body.U8(0);
    body.U16BigEndian(2000);
    ByteWriter token;
    token.U8(TOKEN_LOGINACK);
    token.U16(static_cast<uint16_t>(body.Size()));
    token.Bytes(body.Data());
    Append(token.Data());
}

void ResponseWriter::FeatureExtAck()
{
    // No optional feature is acknowledged: only the terminator.
    Append(std::string{static_cast<char>(TOKEN_FEATUREEXTACK), static_cast<char>(0xFF)});
}

void ResponseWriter::Rows(const ResultSet& inResult)
{
    ByteWriter metadata;
    metadata.U8(TOKEN_COLMETADATA);
    metadata.U16(static_cast<uint16_t>(inResult.Columns.size()));
    for (const ResultColumn& column : inResult.Columns)
    {
        metadata.U32(0);      // user type
        metadata.U16(0x0001); // nullable
        WriteTypeInfo(metadata, column);
        metadata.ByteLengthUtf16(column.Name.substr(0, 128));
    }
    Append(metadata.Data());
    for (const std::vector<SqlValue>& row : inResult.Rows)
    {
        ByteWriter token;
        token.U8(TOKEN_ROW);
        // Goes by the column list, so a row must hold at least that many values.
        for (size_t i = 0; i < inResult.Columns.size(); ++i)
        {
            WriteValue(token, inResult.Columns[i], row[i]);
        }
        // Appended row by row, so full packets leave while later rows are still being encoded and
        // the buffer stays small.
        Append(token.Data());
    }
}

void ResponseWriter::ReturnStatus(int32_t inStatus)
{
    ByteWriter token;
    token.U8(TOKEN_RETURNSTATUS);
    token.U32(static_cast<uint32_t>(inStatus));
    Append(token.Data());
}

void ResponseWriter::Done(eDone inKind, uint16_t inStatus, uint16_t inCommand, uint64_t inRowCount)
{
    // An earlier DONE still waiting now has a successor, so it leaves with the flag before its
    // place is taken.
    ReleasePending(true);
    PendingDone done{inKind, inStatus, inCommand, inRowCount};
    if (inKind == eDone::DoneInProc)
    {
        // Always followed by the procedure's own DONEPROC.
        _pending = done;
        ReleasePending(true);
        FlushFullPackets();
        return;
    }
    _pending = done;
}

void ResponseWriter::Finish()
{
    // Without a pending DONE the response has no closing token, so one is made up here, with no
    // row count.
    if (!_pending)
    {
        Done(eDone::Done, _hasError ? DONE_ERROR : 0, 0, 0);
    }
    ReleasePending(false);
    _channel.Send(PACKET_TABULAR_RESULT, _buffer, true);
    _buffer.clear();
}

void ResponseWriter::FinishCancelled(bool inRequestWasRunning)
{
    // The cut-short response ends as a message of its own; the acknowledgement follows as the next message,
    // which is where clients such as tedious look for it.
    if (inRequestWasRunning)
    {
        Finish();
    }
    // After a running request Finish has emptied the buffer, so this message then holds just the
    // attention DONE.
    Done(eDone::Done, DONE_ATTENTION, 0, 0);
    ReleasePending(false);
    _channel.Send(PACKET_TABULAR_RESULT, _buffer, true);
    _buffer.clear();
}
