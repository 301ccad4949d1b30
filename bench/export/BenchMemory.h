#pragma once

#include <algorithm>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// The memory a piece of work needs at its peak, measured in a child process so that nothing the benchmark
// itself holds, or that an earlier run left with the allocator, is counted: the child's peak resident size
// less that of a child that does nothing.
class BenchMemory
{
public:
    // Bytes; 0 when no child could be made. inWork returns the child's exit status.
    template <class Work> static double PeakOfChild(Work&& inWork)
    {
        const double idle = Peak([] { return 0; });
        return std::max(0.0, Peak(inWork) - idle);
    }

private:
    template <class Work> static double Peak(Work&& inWork)
    {
        const pid_t child = ::fork();
        if (child < 0)
        {
            return 0;
        }
        if (child == 0)
        {
            ::_exit(inWork());
        }
        int status = 0;
        rusage usage{};
        ::wait4(child, &status, 0, &usage);
        // Linux gives the peak in kilobytes.
        return static_cast<double>(usage.ru_maxrss) * 1024.0;
    }
};
