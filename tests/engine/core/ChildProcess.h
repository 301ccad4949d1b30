#pragma once

#include <cerrno>
#include <exception>
#include <functional>
#include <grp.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs a test body in a forked child, for what must not touch the test process itself: process-wide state
// fixed once per process, resource limits, signals that end a process, dropped privileges. The body returns
// an empty text when all is well, otherwise what went wrong; the result is that text, or how the child ended
// when it did not end on its own.
inline std::string RunInChildProcess(const std::function<std::string()>& inBody)
{
    int channel[2];
    if (::pipe(channel) != 0)
    {
        return "no pipe to the child";
    }
    const pid_t child = ::fork();
    if (child < 0)
    {
        return "the child could not be started";
    }
    if (child == 0)
    {
        ::close(channel[0]);
        std::string result;
        try
        {
            result = inBody();
        }
        catch (const std::exception& error)
        {
            result = std::string("exception: ") + error.what();
        }
        const ssize_t written = ::write(channel[1], result.data(), result.size());
        // Leaves at once: the test process's exit handlers (leak checks, gtest) are not the child's.
        ::_exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
    }
    ::close(channel[1]);
    std::string result;
    char buffer[512];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof(buffer))) != 0;)
    {
        if (n > 0)
        {
            result.append(buffer, static_cast<std::size_t>(n));
        }
        else if (errno != EINTR)
        {
            break;
        }
    }
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    if (WIFSIGNALED(status))
    {
        return result + "killed by signal " + std::to_string(WTERMSIG(status));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    {
        return result + "the child failed with status " + std::to_string(WEXITSTATUS(status));
    }
    return result;
}

// Permissions do not stop root from writing, so a child that runs as root becomes the unprivileged user
// "nobody" before it tries a folder that is made read-only by its mode. False when that is not possible.
inline bool GiveUpRoot()
{
    if (::geteuid() != 0)
    {
        return true;
    }
    constexpr unsigned NOBODY = 65534;
    return ::setgroups(0, nullptr) == 0 && ::setgid(NOBODY) == 0 && ::setuid(NOBODY) == 0 && ::geteuid() != 0;
}

// Runs inBody in a child without root while inFolder is read-only by its mode, as a folder the game may not
// write is, and gives the folder its rights back afterwards.
inline std::string RunWithReadOnlyFolder(const std::string& inFolder,
                                         const std::function<std::string()>& inBody)
{
    ::chmod(inFolder.c_str(), 0555);
    const std::string result =
        RunInChildProcess([&]() -> std::string { return GiveUpRoot() ? inBody() : "cannot give up root"; });
    ::chmod(inFolder.c_str(), 0700);
    return result;
}
