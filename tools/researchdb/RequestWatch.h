#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <optional>

class TdsChannel;

// Watches the client while a request runs: an attention cancels it, a closed socket ends the session, and the
// fault injection of --delay-ms and --drop-after is applied before each statement.
class RequestWatch
{
public:
    RequestWatch(TdsChannel& inChannel, const std::atomic<bool>& inStopping, int inDelayMs,
                 std::optional<int64_t> inDropAfter);

    // Throws RequestCancelled, InjectedDrop, ConnectionLost or ProtocolError.
    void BeforeStatement();
    // For SQLite's lock waits, which must not throw: true when the wait should end.
    bool StopWaiting() noexcept;
    // Rethrows what ended a lock wait early, if anything did.
    void ThrowIfInterrupted();

private:
    // Waits up to inTimeout for input from the client and handles it.
    void Watch(std::chrono::milliseconds inTimeout);

    TdsChannel& _channel;
    const std::atomic<bool>& _stopping;
    int _delayMs;
    std::optional<int64_t> _dropAfter;
    int64_t _statements = 0;
    std::exception_ptr _interruption;
};
