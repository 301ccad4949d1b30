/*
 * Runs the server binary as a child process and gives a test its port, log and stored rows. The
 * constructor makes a temporary folder, forks, starts a thread that gathers the child's stderr,
 * and waits on its stdout for the line naming the port. That thread and the test share _log under
 * _mutex, with _logChanged waking the waiters. Stop ends the child first and then joins the
 * thread, and the destructor removes the folder after that.
 */
#include "ResearchDbProcess.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
constexpr const char* LISTENING = "listening on 127.0.0.1:";
}

ResearchDbProcess::ResearchDbProcess(const std::vector<std::string>& inExtraArguments,
                                     std::optional<uint64_t> inDescriptorLimit)
{
    // mkdtemp writes the chosen name over the X characters, so this has to be a writable array.
    char pattern[] = "/tmp/researchdb-test-XXXXXX";
    if (!::mkdtemp(pattern))
    {
        throw std::runtime_error("mkdtemp failed");
    }
    _folder = pattern;
    _databaseFile = _folder + "/research.db";
    std::string passwordFile = _folder + "/password";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // child starts.
    std::ofstream(passwordFile) << PASSWORD << "\n";

    std::vector<std::string> arguments = {RESEARCHDB_BINARY, "--listen", "127.0.0.1:0", "--db",
                                          _databaseFile,     "--login",  LOGIN,         "--password-file",
                                          passwordFile};
    arguments.insert(arguments.end(), inExtraArguments.begin(), inExtraArguments.end());

    int output[2], errors[2];
    if (::pipe(output) != 0 || ::pipe(errors) != 0)
    {
        throw std::runtime_error("pipe failed");
    }
    _pid = ::fork();
    if (_pid == 0)
    {
        ::dup2(output[1], 1);
        ::dup2(errors[1], 2);
        for (int descriptor : {output[0], output[1], errors[0], errors[1]})
        {
            ::close(descriptor);
        }
        if (inDescriptorLimit)
        {
            // Reading the limits first keeps the hard limit; the lowered soft limit carries over
            // execv into the server.
            rlimit limit{};
            ::getrlimit(RLIMIT_NOFILE, &limit);
            limit.rlim_cur = static_cast<rlim_t>(*inDescriptorLimit);
            ::setrlimit(RLIMIT_NOFILE, &limit);
        }
        std::vector<char*> argv;
        for (std::string& argument : arguments)
        {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(output[1]);
    ::close(errors[1]);
    // The parent's write end must be closed already, or ReadLog would never see the end of the
    // stream and Stop would hang in join.
    _logReader = std::thread([this, descriptor = errors[0]] { ReadLog(descriptor); });

    std::string line;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline)
    {
        pollfd descriptor{output[0], POLLIN, 0};
        if (::poll(&descriptor, 1, 200) > 0)
        {
            char buffer[256];
            ssize_t count = ::read(output[0], buffer, sizeof buffer);
            if (count <= 0)
            {
                break;
            }
            line.append(buffer, static_cast<size_t>(count));
        }
    }
    ::close(output[0]);
    size_t at = line.find(LISTENING);
    if (at == std::string::npos)
    {
        // No destructor runs when a constructor throws, so the child is reaped and the thread
        // joined here; after the join LogText holds the child's last output too.
        Stop();
        throw std::runtime_error("the stand-in did not start: " + line + LogText());
    }
    _port = static_cast<uint16_t>(std::stoi(line.substr(at + std::string(LISTENING).size())));
}

ResearchDbProcess::~ResearchDbProcess()
{
    Stop();
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

// Runs on _logReader until the stream ends; the lock is taken only to append, so a blocking read
// does not hold up the test.
void ResearchDbProcess::ReadLog(int inDescriptor)
{
    char buffer[4096];
    ssize_t count;
    while ((count = ::read(inDescriptor, buffer, sizeof buffer)) > 0)
    {
        std::lock_guard lock(_mutex);
        _log.append(buffer, static_cast<size_t>(count));
        _logChanged.notify_all();
    }
    ::close(inDescriptor);
}

// The condition is tested before the first wait, so text already logged returns at once; false
// means the limit ran out.
bool ResearchDbProcess::WaitForLog(std::string_view inText, std::chrono::milliseconds inLimit)
{
    std::unique_lock lock(_mutex);
    return _logChanged.wait_for(lock, inLimit, [&] { return _log.find(inText) != std::string::npos; });
}

// The search resumes one character further on, so overlapping matches count: aa occurs twice in
// aaa.
bool ResearchDbProcess::WaitForLogCount(std::string_view inText, size_t inCount, std::chrono::milliseconds inLimit)
{
    std::unique_lock lock(_mutex);
    return _logChanged.wait_for(lock, inLimit,
                                [&]
                                {
                                    size_t count = 0;
                                    for (size_t at = _log.find(inText); at != std::string::npos;
                                         at = _log.find(inText, at + 1))
                                    {
                                        ++count;
                                    }
                                    return count >= inCount;
                                });
}

std::string ResearchDbProcess::LogText()
{
    std::lock_guard lock(_mutex);
    return _log;
}

std::vector<DbRow> ResearchDbProcess::Rows(const std::string& inQuery) const
{
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(_databaseFile.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    {
        sqlite3_close(database);
        throw std::runtime_error("cannot open " + _databaseFile);
    }
    // The server may still be committing a session's last statement when the test looks: wait for its lock
    // rather than read "database is locked".
    sqlite3_busy_timeout(database, 30000);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, inQuery.c_str(), -1, &statement, nullptr) != SQLITE_OK)
    {
        std::string message = sqlite3_errmsg(database);
        sqlite3_close(database);
        throw std::runtime_error("bad test query: " + message);
    }
    std::vector<DbRow> rows;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW)
    {
        DbRow row;
        for (int i = 0; i < sqlite3_column_count(statement); ++i)
        {
            // Values are read as text, so an integer 7 arrives as "7"; a null pointer stands for
            // SQL NULL.
            const unsigned char* text = sqlite3_column_text(statement, i);
            row.push_back(text ? std::optional<std::string>(reinterpret_cast<const char*>(text))
                               : std::nullopt);
        }
        rows.push_back(std::move(row));
    }
    // A query cut short must not pass for one that found fewer rows.
    const std::string failure = step == SQLITE_DONE ? "" : sqlite3_errmsg(database);
    sqlite3_finalize(statement);
    sqlite3_close(database);
    if (!failure.empty())
    {
        throw std::runtime_error("test query failed: " + failure);
    }
    return rows;
}

// Returns -1 when there is no child to stop or when a signal ended it.
int ResearchDbProcess::Stop()
{
    if (_pid <= 0)
    {
        return -1;
    }
    ::kill(_pid, SIGTERM);
    int status = 0;
    ::waitpid(_pid, &status, 0);
    // Cleared so that a second call, such as the destructor's, does not signal a process id that
    // may belong to another process by now.
    _pid = -1;
    if (_logReader.joinable())
    {
        // The child's exit closes its stderr, which ends ReadLog; after the join the log is
        // complete.
        _logReader.join();
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
