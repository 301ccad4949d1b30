#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

// A resumable routine: a C++20 coroutine started on a component, which owns it. It may co_await a wait of
// game time, of real time, the next frame, the end of the frame, a condition, or another Routine (run to its
// end). Coroutine parameters must be taken by value: references and lambda captures die at the first
// suspension.
class Routine
{
public:
    enum class eWait
    {
        None,
        GameTime,
        RealTime,
        NextFrame,
        EndOfFrame,
        Condition
    };

    struct promise_type
    {
        eWait Wait = eWait::None;
        double Until = 0.0;
        std::uint64_t SuspendedAtFrame = 0;
        std::function<bool()> Condition;
        std::coroutine_handle<promise_type> Child;
        std::coroutine_handle<promise_type> Parent;

        Routine get_return_object()
        {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }

        struct FinalAwaiter
        {
            bool await_ready() noexcept { return false; }
            // A finished child hands control straight back to the routine that awaited it.
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> inSelf) noexcept
            {
                auto parent = inSelf.promise().Parent;
                if (parent)
                {
                    return parent;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle inHandle) : _handle(inHandle) {}
    Routine(Routine&& inOther) noexcept : _handle(std::exchange(inOther._handle, {})) {}
    Routine& operator=(Routine&& inOther) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(_handle); }
    bool Done() const { return !_handle || _handle.done(); }

    // Awaiting a routine runs it, from its first step, to its end.
    bool await_ready() const noexcept { return Done(); }
    Handle await_suspend(Handle inParent) noexcept;
    void await_resume() noexcept;

    // The scheduler's side: is the innermost running part ready, and resume it.
    bool ReadyToResume(bool inEndOfFrame) const;
    void Resume();

private:
    Handle Innermost() const;
    Handle _handle;
    Handle _awaitingParent;
};

// Waits of the four clocks and a condition; each resumes no earlier than the next frame (end of frame: this
// one).
struct WaitForSeconds
{
    float Seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle inHandle) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime
{
    float Seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle inHandle) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrame
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle inHandle) const noexcept;
    void await_resume() const noexcept {}
};

struct EndOfFrame
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle inHandle) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitUntil
{
    std::function<bool()> Condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle inHandle) const noexcept;
    void await_resume() const noexcept {}
};
