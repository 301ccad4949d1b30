/*
 * Runs coroutines that a scheduler polls. Each wait's await_suspend records in the promise what it
 * waits for; ReadyToResume finds the innermost unfinished child and tests that record, and Resume
 * continues that child. Parent and Child links tie nested routines together, so the scheduler
 * needs only the outermost one, and a finished child resumes its parent itself.
 */
#include "Routine.h"

#include "Log.h"
#include "Time.h"

#include <exception>

void Routine::promise_type::unhandled_exception()
{
    try
    {
        // Rethrows the exception in flight to learn its type. It is logged and not passed on, so
        // an awaiting parent continues as after a normal end.
        throw;
    }
    catch (const std::exception& error)
    {
        Log::Error(std::string("A routine ended with an exception: ") + error.what());
    }
    catch (...)
    {
        Log::Error("A routine ended with an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& inOther) noexcept
{
    if (this != &inOther)
    {
        if (_handle)
        {
            _handle.destroy();
        }
        _handle = std::exchange(inOther._handle, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (_handle)
    {
        _handle.destroy();
    }
}

bool Routine::await_suspend(Handle inParent) noexcept
{
    inParent.promise().Child = _handle;
    _awaitingParent = inParent;
    _handle.resume();
    if (_handle.done())
    {
        return false;
    }
    // From now on the child's end resumes the parent; a child that ended in its first step must not, since
    // the parent is still in this call.
    _handle.promise().Parent = inParent;
    return true;
}

void Routine::await_resume() noexcept
{
    if (_awaitingParent)
    {
        // Unlinks the child before the parent goes on, since the child's frame may be destroyed
        // next and Innermost would then follow a dangling handle.
        _awaitingParent.promise().Child = {};
        _awaitingParent = {};
    }
}

Routine::Handle Routine::Innermost() const
{
    Handle current = _handle;
    while (current.promise().Child && !current.promise().Child.done())
    {
        current = current.promise().Child;
    }
    return current;
}

bool Routine::ReadyToResume(bool inEndOfFrame) const
{
    if (Done())
    {
        return false;
    }
    const promise_type& promise = Innermost().promise();
    if (inEndOfFrame)
    {
        // There is no frame check here, so an EndOfFrame wait can end in the frame it began.
        return promise.Wait == eWait::EndOfFrame;
    }
    // A wait begun in frame 7 can first be ready in frame 8, so even zero seconds takes a frame.
    if (promise.Wait == eWait::EndOfFrame || Time::FrameCount() <= promise.SuspendedAtFrame)
    {
        return false;
    }
    switch (promise.Wait)
    {
    case eWait::GameTime:
        return Time::TimeSinceStart() >= promise.Until;
    case eWait::RealTime:
        return Time::UnscaledTimeSinceStart() >= promise.Until;
    case eWait::Condition:
        return promise.Condition();
    default:
        // NextFrame needs no more than the frame check above.
        return true;
    }
}

void Routine::Resume()
{
    if (!Done())
    {
        Innermost().resume();
    }
}

namespace
{
void Suspend(Routine::Handle inHandle, Routine::eWait inWait, double inUntil)
{
    auto& promise = inHandle.promise();
    promise.Wait = inWait;
    promise.Until = inUntil;
    promise.SuspendedAtFrame = Time::FrameCount();
}
} // namespace

void WaitForSeconds::await_suspend(Routine::Handle inHandle) const noexcept
{
    // At time 10.0, a wait of 0.5 seconds is ready in the first frame whose time is 10.5 or more.
    Suspend(inHandle, Routine::eWait::GameTime, Time::TimeSinceStart() + Seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle inHandle) const noexcept
{
    Suspend(inHandle, Routine::eWait::RealTime, Time::UnscaledTimeSinceStart() + Seconds);
}

void NextFrame::await_suspend(Routine::Handle inHandle) const noexcept
{
    Suspend(inHandle, Routine::eWait::NextFrame, 0.0);
}

void EndOfFrame::await_suspend(Routine::Handle inHandle) const noexcept
{
    Suspend(inHandle, Routine::eWait::EndOfFrame, 0.0);
}

void WaitUntil::await_suspend(Routine::Handle inHandle) const noexcept
{
    Suspend(inHandle, Routine::eWait::Condition, 0.0);
    // Kept in the promise, where ReadyToResume calls it on each poll once the frame has changed.
    inHandle.promise().Condition = Condition;
}
