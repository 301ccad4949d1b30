/*
 * Lets a running request notice its client and the server's shutdown. BeforeStatement is called
 * ahead of each statement and throws directly. StopWaiting stores the exception instead, and
 * ThrowIfInterrupted must be called after the lock wait to raise it. Both rely on Watch, which
 * returns normally only if no input came in time.
 */
#include "RequestWatch.h"

#include "ConnectionLost.h"
#include "InjectedDrop.h"
#include "ProtocolError.h"
#include "RequestCancelled.h"
#include "TdsChannel.h"

#include <algorithm>

namespace
{
constexpr uint8_t PACKET_ATTENTION = 0x06;
constexpr auto LOCK_POLL = std::chrono::milliseconds(10);
} // namespace

// The channel and the stop flag are held by reference and must outlive this object.
RequestWatch::RequestWatch(TdsChannel& inChannel, const std::atomic<bool>& inStopping, int inDelayMs,
                           std::optional<int64_t> inDropAfter)
    : _channel(inChannel), _stopping(inStopping), _delayMs(inDelayMs), _dropAfter(inDropAfter)
{
}

void RequestWatch::Watch(std::chrono::milliseconds inTimeout)
{
    if (_stopping)
    {
        throw ConnectionLost("the server is stopping");
    }
    if (!_channel.WaitReadable(inTimeout))
    {
        return;
    }
    std::optional<TdsMessage> message = _channel.ReadMessage();
    if (!message)
    {
        throw ConnectionLost("client closed the connection during a request");
    }
    // While a request runs, an attention is the one message a client may send.
    if (message->Type != PACKET_ATTENTION)
    {
        throw ProtocolError("message of type " + std::to_string(message->Type) +
                            " arrived while a request was still running");
    }
    throw RequestCancelled();
}

void RequestWatch::BeforeStatement()
{
    // With a limit of 3, three statements pass and the fourth call throws; with 0 the first one
    // does.
    if (_dropAfter && _statements >= *_dropAfter)
    {
        throw InjectedDrop("dropping the connection after " + std::to_string(*_dropAfter) +
                           " statements (--drop-after)");
    }
    ++_statements;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(_delayMs);
    // Short slices so that a server shutdown is noticed during long delays too.
    while (true)
    {
        // Rounded up: the delay is a lower bound.
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
        {
            break;
        }
        Watch(std::min(left, std::chrono::milliseconds(200)));
    }
    // Looks at the client once even when there is no delay.
    Watch(std::chrono::milliseconds(0));
}

bool RequestWatch::StopWaiting() noexcept
{
    try
    {
        // The poll is also the pause between two attempts at the lock.
        Watch(LOCK_POLL);
        return false;
    }
    catch (...)
    {
        _interruption = std::current_exception();
        return true;
    }
}

void RequestWatch::ThrowIfInterrupted()
{
    if (_interruption)
    {
        std::exception_ptr interruption = _interruption;
        // Cleared before the throw, so that the same interruption is not raised again later.
        _interruption = nullptr;
        std::rethrow_exception(interruption);
    }
}
