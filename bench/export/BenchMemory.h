#pragma once

#include <fstream>
#include <malloc.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// The memory a piece of work needs at its peak, measured in a child process so that nothing the benchmark
// itself holds is counted: the child hands back what the allocator kept of the parent's freed memory, sets
// its high-water mark of resident memory to where it stands, and reports how far the work raised it. (The
// child's peak as the system counts it at its end would start at the parent's, and the work would reuse freed
// pages already counted.) Linux only, as the benchmarks are.
class BenchMemory
{
public:
    // Bytes; 0 when no child could be made or the system does not tell.
    template <class Work> static double PeakOfChild(Work&& inWork)
    {
        int pipe[2];
        if (::pipe(pipe) != 0)
        {
            return 0;
        }
        const pid_t child = ::fork();
        if (child == 0)
        {
            ::close(pipe[0]);
            ::malloc_trim(0);
            std::ofstream("/proc/self/clear_refs") << "5";
            const double start = Kilobytes("VmRSS:");
            const int status = inWork();
            const double grown = (Kilobytes("VmHWM:") - start) * 1024.0;
            [[maybe_unused]] const ssize_t written = ::write(pipe[1], &grown, sizeof grown);
            ::_exit(status);
        }
        ::close(pipe[1]);
        double grown = 0;
        if (child < 0 || ::read(pipe[0], &grown, sizeof grown) != sizeof grown)
        {
            grown = 0;
        }
        ::close(pipe[0]);
        int status = 0;
        if (child > 0)
        {
            ::waitpid(child, &status, 0);
        }
        return grown > 0 ? grown : 0;
    }

private:
    // A line of /proc/self/status, in kilobytes; 0 when it is missing.
    static double Kilobytes(const std::string& inField)
    {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
        {
            if (line.starts_with(inField))
            {
                return std::stod(line.substr(inField.size()));
            }
        }
        return 0;
    }
};
