/*
 * Runs posted jobs either directly in Post or on one worker thread that takes them from a queue
 * under a mutex. One condition variable serves both directions: Post and StopWorker wake the
 * worker, and the worker wakes WaitUntilIdle after each job. State() creates the shared state on
 * first use and registers the fork and exit hooks with it.
 */
#include "SaveQueue.h"

#include "Log.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <pthread.h>
#include <thread>

namespace
{
struct QueueState
{
    std::mutex Mutex;
    std::condition_variable Changed;
    std::deque<SaveQueue::Job> Jobs;
    bool Busy = false;
    bool Background = false;
    bool Stopping = false;
    std::thread Worker;
    std::thread::id WorkerId;
};

// Never destroyed while the process runs; the last jobs are written by the exit handler.
QueueState* g_state = nullptr;

void RunGuarded(const SaveQueue::Job& inJob)
{
    try
    {
        inJob();
    }
    catch (const std::exception& error)
    {
        Log::Error(std::string("A save failed unexpectedly: ") + error.what());
    }
}

void WorkerLoop(QueueState* inState)
{
    std::unique_lock lock(inState->Mutex);
    for (;;)
    {
        inState->Changed.wait(lock, [&] { return inState->Stopping || !inState->Jobs.empty(); });
        // An empty queue gets past the wait only when Stopping is set, so a stop request still
        // lets the queued jobs run first.
        if (inState->Jobs.empty())
        {
            return;
        }
        SaveQueue::Job job = std::move(inState->Jobs.front());
        inState->Jobs.pop_front();
        // Set under the same lock that takes the job out, so WaitUntilIdle cannot see an idle
        // queue while the last job still runs.
        inState->Busy = true;
        // Released during the job, so that other threads, and the job itself, can post meanwhile.
        lock.unlock();
        RunGuarded(job);
        lock.lock();
        inState->Busy = false;
        inState->Changed.notify_all();
    }
}

void StopWorker(QueueState& ioState)
{
    {
        std::lock_guard lock(ioState.Mutex);
        ioState.Stopping = true;
    }
    ioState.Changed.notify_all();
    if (ioState.Worker.joinable())
    {
        ioState.Worker.join();
    }
    // Cleared after the join; left set, it would make the next worker leave as soon as its queue
    // is empty.
    ioState.Stopping = false;
    ioState.Background = false;
}

// The child of a fork has no worker thread and may have inherited a locked mutex: it starts afresh, running
// its jobs at once, and leaves the parent's state alone.
void ResetInChild()
{
    g_state = new QueueState;
}

QueueState& State()
{
    static const bool made = []
    {
        g_state = new QueueState;
        ::pthread_atfork(nullptr, nullptr, ResetInChild);
        std::atexit([] { StopWorker(*g_state); });
        return true;
    }();
    (void)made;
    // The pointer is read at each call because ResetInChild replaces it, while the static flag
    // stays set in the child.
    return *g_state;
}
} // namespace

void SaveQueue::RunInBackground(bool inBackground)
{
    QueueState& state = State();
    if (inBackground == state.Background)
    {
        return;
    }
    if (!inBackground)
    {
        StopWorker(state);
        return;
    }
    state.Background = true;
    state.Worker = std::thread(WorkerLoop, &state);
    state.WorkerId = state.Worker.get_id();
}

bool SaveQueue::InBackground()
{
    return State().Background;
}

void SaveQueue::Post(Job inJob)
{
    QueueState& state = State();
    if (!state.Background)
    {
        RunGuarded(inJob);
        return;
    }
    {
        std::lock_guard lock(state.Mutex);
        state.Jobs.push_back(std::move(inJob));
    }
    state.Changed.notify_all();
}

void SaveQueue::WaitUntilIdle()
{
    QueueState& state = State();
    // A job that waited here would wait for its own Busy flag to clear.
    if (!state.Background || OnWorker())
    {
        return;
    }
    std::unique_lock lock(state.Mutex);
    state.Changed.wait(lock, [&] { return state.Jobs.empty() && !state.Busy; });
}

bool SaveQueue::OnWorker()
{
    QueueState& state = State();
    return state.Background && std::this_thread::get_id() == state.WorkerId;
}
