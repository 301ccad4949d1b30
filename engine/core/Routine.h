#pragma once

#include <cstdint>
#include <functional>
#include <utility>

// libc++ 13 (the browser build's) still keeps the coroutine library under std::experimental.
#if __has_include(<coroutine>)
#include <coroutine>
namespace coroutines = std;
#else
#include <experimental/coroutine>
namespace coroutines = std::experimental;
#endif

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
        coroutines::coroutine_handle<promise_type> Child;
        coroutines::coroutine_handle<promise_type> Parent;

        Routine get_return_object()
        {
            return Routine(coroutines::coroutine_handle<promise_type>::from_promise(*this));
        }
        coroutines::suspend_always initial_suspend() noexcept { return {}; }

        struct FinalAwaiter
        {
            bool await_ready() noexcept { return false; }
            // A finished child hands control straight back to the routine that awaited it. A call rather than
            // a returned handle: symmetric transfer needs tail calls, which WebAssembly without its tail-call
            // feature (the browsers of older phones) lacks.
            void await_suspend(coroutines::coroutine_handle<promise_type> inSelf) noexcept
            {
                if (auto parent = inSelf.promise().Parent)
                {
                    parent.resume();
                }
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = coroutines::coroutine_handle<promise_type>;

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
    // Runs the child's first step; false (go on at once) when the child ended in it.
    bool await_suspend(Handle inParent) noexcept;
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
