#pragma once

#include <functional>

// Runs the jobs that write files one at a time and in the order they were posted, so that a frame never waits
// for a disk. Until RunInBackground(true), a posted job runs at once on the caller's thread; the game turns
// the worker thread on at start. A process that forks keeps its queue usable in the child.
class SaveQueue
{
public:
    using Job = std::function<void()>;

    static void RunInBackground(bool inBackground);
    static bool InBackground();

    // A job must not throw; one that does is logged and the queue goes on.
    static void Post(Job inJob);

    // Returns once every job posted so far has run. Readers of the files call it first.
    static void WaitUntilIdle();

    // True on the worker thread while it runs a job.
    static bool OnWorker();
};
