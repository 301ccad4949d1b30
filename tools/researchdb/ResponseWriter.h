#pragma once

#include "ResultSet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class SqlError;
class TdsChannel;

// The token stream of one response. DONE and DONEPROC are held back until the next token shows whether
// more follows, so the last one goes out without the "more" flag, as SQL Server sends it.
class ResponseWriter
{
public:
    static constexpr uint16_t DONE_MORE = 0x0001;
    static constexpr uint16_t DONE_ERROR = 0x0002;
    static constexpr uint16_t DONE_IN_TRANSACTION = 0x0004;
    static constexpr uint16_t DONE_COUNT = 0x0010;
    static constexpr uint16_t DONE_ATTENTION = 0x0020;

    enum class eDone : uint8_t
    {
        Done = 0xFD,
        DoneProc = 0xFE,
        DoneInProc = 0xFF,
    };

    explicit ResponseWriter(TdsChannel& inChannel) : _channel(inChannel) {}

    void EnvChangeText(uint8_t inType, std::string_view inNew, std::string_view inOld);
    void EnvChangeBytes(uint8_t inType, std::string_view inNew, std::string_view inOld);
    void Info(int32_t inNumber, std::string_view inMessage);
    void Error(const SqlError& inError);
    void LoginAck(uint32_t inTdsVersion);
    void FeatureExtAck();
    void Rows(const ResultSet& inResult);
    void ReturnStatus(int32_t inStatus);
    void Done(eDone inKind, uint16_t inStatus, uint16_t inCommand, uint64_t inRowCount);

    // Sends everything left with end-of-message.
    void Finish();
    // Answers the client's attention, ending first the response it cut short, if any.
    void FinishCancelled(bool inRequestWasRunning);

private:
    void Append(std::string_view inToken);
    void ReleasePending(bool inMoreFollows);
    void FlushFullPackets();
    void InfoOrError(uint8_t inToken, int32_t inNumber, uint8_t inState, uint8_t inSeverity,
                     std::string_view inMessage);

    struct PendingDone
    {
        eDone Kind;
        uint16_t Status;
        uint16_t Command;
        uint64_t RowCount;
    };

    TdsChannel& _channel;
    std::string _buffer;
    std::optional<PendingDone> _pending;
    bool _hasError = false;
};
