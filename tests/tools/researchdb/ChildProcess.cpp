/*
 * Runs a program with given input, extra environment and a time limit, and returns its output,
 * error output and exit code. The parent feeds and drains three pipes in one poll loop, so that a
 * child blocked on a full output pipe cannot hold up its own input. The loop ends when both output
 * streams are closed or the time is up; then the child is waited for.
 */
#include "ChildProcess.h"

#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
void CloseBoth(int inPipe[2])
{
    ::close(inPipe[0]);
    ::close(inPipe[1]);
}
} // namespace

ChildOutput ChildProcess::Run(const std::vector<std::string>& inArguments, const std::string& inInput,
                              const std::vector<std::string>& inEnvironment,
                              std::chrono::milliseconds inLimit)
{
    int input[2], output[2], errors[2];
    if (::pipe(input) != 0 || ::pipe(output) != 0 || ::pipe(errors) != 0)
    {
        return {};
    }
    pid_t child = ::fork();
    if (child == 0)
    {
        ::dup2(input[0], 0);
        ::dup2(output[1], 1);
        ::dup2(errors[1], 2);
        // The copies on 0, 1 and 2 remain. A leftover write end of the input pipe would keep the
        // child from seeing the end of its own input.
        CloseBoth(input);
        CloseBoth(output);
        CloseBoth(errors);
        for (const std::string& assignment : inEnvironment)
        {
            ::putenv(const_cast<char*>(assignment.c_str()));
        }
        // execvp wants a null-terminated array of pointers; the strings they point to live until
        // the program is replaced.
        std::vector<char*> argv;
        for (const std::string& argument : inArguments)
        {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(input[0]);
    ::close(output[1]);
    ::close(errors[1]);

    ChildOutput result;
    size_t written = 0;
    int inputEnd = input[1];
    // Closing at once gives a child that reads its input an immediate end of file.
    if (inInput.empty())
    {
        ::close(inputEnd);
        inputEnd = -1;
    }
    auto deadline = std::chrono::steady_clock::now() + inLimit;
    // Counts the output streams still open; the input does not keep the loop going.
    int open = 2;
    bool killed = false;
    // A child may exit without reading its input. Writing to it then fails with an error instead
    // of ending this process; the setting stays in force after the return.
    std::signal(SIGPIPE, SIG_IGN);
    while (open > 0)
    {
        // poll skips negative descriptors, so a stream that was closed and set to -1 needs no
        // special case.
        pollfd descriptors[3] = {{output[0], POLLIN, 0}, {errors[0], POLLIN, 0}, {inputEnd, POLLOUT, 0}};
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (left.count() <= 0)
        {
            ::kill(child, SIGKILL);
            killed = true;
            break;
        }
        ::poll(descriptors, 3, static_cast<int>(left.count()));
        for (int i = 0; i < 2; ++i)
        {
            // Tests for any event, since a hang-up may come without POLLIN; the read then returns
            // 0 and closes the stream.
            if (descriptors[i].fd >= 0 && descriptors[i].revents)
            {
                char buffer[4096];
                ssize_t count = ::read(descriptors[i].fd, buffer, sizeof buffer);
                if (count <= 0)
                {
                    ::close(descriptors[i].fd);
                    (i == 0 ? output[0] : errors[0]) = -1;
                    --open;
                }
                else
                {
                    (i == 0 ? result.Out : result.Err).append(buffer, static_cast<size_t>(count));
                }
            }
        }
        if (inputEnd >= 0 && descriptors[2].revents)
        {
            ssize_t count = ::write(inputEnd, inInput.data() + written, inInput.size() - written);
            // A failed write counts as everything written, which closes the input and stops
            // further attempts.
            written += count > 0 ? static_cast<size_t>(count) : inInput.size();
            if (written >= inInput.size())
            {
                ::close(inputEnd);
                inputEnd = -1;
            }
        }
    }
    // After a timeout the streams are still open here; after a normal end the input may be.
    for (int descriptor : {output[0], errors[0], inputEnd})
    {
        if (descriptor >= 0)
        {
            ::close(descriptor);
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // -1 means killed at the limit or ended by a signal. A program that could not be started gives
    // 127.
    result.ExitCode = !killed && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
