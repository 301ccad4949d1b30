#include "TextFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
std::function<bool(TextFile::eStep)> g_faultInjector;
std::atomic<unsigned> g_temporaryCounter{0};

const char* StepName(TextFile::eStep inStep)
{
    switch (inStep)
    {
    case TextFile::eStep::OpenTemporary:
        return "open temporary file";
    case TextFile::eStep::Write:
        return "write";
    case TextFile::eStep::SyncFile:
        return "sync file";
    case TextFile::eStep::CloseFile:
        return "close file";
    case TextFile::eStep::Rename:
        return "rename";
    case TextFile::eStep::SyncFolder:
        return "sync folder";
    }
    return "unknown step";
}

[[noreturn]] void Fail(const std::string& inPath, TextFile::eStep inStep, int inErrno)
{
    std::string message = "Writing " + inPath + " failed at step '" + StepName(inStep) + "'";
    if (inErrno != 0)
    {
        message += ": " + std::string(std::strerror(inErrno));
    }
    throw std::runtime_error(message);
}

// Runs one step unless the injector fails it first.
template <class F> void RunStep(const std::string& inPath, TextFile::eStep inStep, F inStepBody)
{
    if (g_faultInjector && g_faultInjector(inStep))
    {
        Fail(inPath, inStep, 0);
    }
    if (!inStepBody())
    {
        Fail(inPath, inStep, errno);
    }
}

std::string FolderOf(const std::string& inPath)
{
    const auto slash = inPath.find_last_of('/');
    if (slash == std::string::npos)
    {
        return ".";
    }
    return slash == 0 ? "/" : inPath.substr(0, slash);
}
} // namespace

std::optional<std::string> TextFile::Read(const std::string& inPath)
{
    const int fd = ::open(inPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        if (errno == ENOENT)
        {
            return std::nullopt;
        }
        throw std::runtime_error("Cannot open " + inPath + ": " + std::strerror(errno));
    }
    // One sized read: record lists grow to megabytes and are read whole.
    struct stat info{};
    std::string text;
    if (::fstat(fd, &info) == 0 && info.st_size > 0)
    {
        text.resize(static_cast<std::size_t>(info.st_size));
    }
    std::size_t used = 0;
    for (;;)
    {
        if (used == text.size())
        {
            text.resize(text.size() + 4096);
        }
        const ssize_t n = ::read(fd, text.data() + used, text.size() - used);
        if (n < 0 && errno == EINTR)
        {
            continue;
        }
        if (n < 0)
        {
            const int error = errno;
            ::close(fd);
            throw std::runtime_error("Cannot read " + inPath + ": " + std::strerror(error));
        }
        if (n == 0)
        {
            break;
        }
        used += static_cast<std::size_t>(n);
    }
    ::close(fd);
    text.resize(used);
    return text;
}

void TextFile::WriteAtomically(const std::string& inPath, const std::string& inText)
{
    const std::string temporary =
        inPath + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(g_temporaryCounter++);
    int fd = -1;
    try
    {
        RunStep(inPath, eStep::OpenTemporary,
                [&]
                {
                    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
                    return fd >= 0;
                });
        RunStep(inPath, eStep::Write,
                [&]
                {
                    std::size_t written = 0;
                    while (written < inText.size())
                    {
                        const ssize_t n = ::write(fd, inText.data() + written, inText.size() - written);
                        if (n < 0 && errno == EINTR)
                        {
                            continue;
                        }
                        if (n <= 0)
                        {
                            return false;
                        }
                        written += static_cast<std::size_t>(n);
                    }
                    return true;
                });
        RunStep(inPath, eStep::SyncFile, [&] { return ::fsync(fd) == 0; });
        RunStep(inPath, eStep::CloseFile,
                [&]
                {
                    const int result = ::close(fd);
                    fd = -1;
                    return result == 0;
                });
        RunStep(inPath, eStep::Rename, [&] { return ::rename(temporary.c_str(), inPath.c_str()) == 0; });
        RunStep(inPath, eStep::SyncFolder,
                [&]
                {
                    const int folder = ::open(FolderOf(inPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                    if (folder < 0)
                    {
                        return false;
                    }
                    const int result = ::fsync(folder);
                    ::close(folder);
                    return result == 0;
                });
    }
    catch (...)
    {
        if (fd >= 0)
        {
            ::close(fd);
        }
        // An injected fault stands for a killed process, which cleans nothing; a real error removes the
        // temporary.
        if (!g_faultInjector)
        {
            ::unlink(temporary.c_str());
        }
        throw;
    }
}

std::string TextFile::MoveAside(const std::string& inPath)
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof(stamp), "%Y%m%dT%H%M%SZ", &utc);
    std::string target = inPath + ".unreadable-" + stamp;
    // Two unreadable files within one second must not overwrite each other.
    for (int suffix = 1; ::access(target.c_str(), F_OK) == 0; ++suffix)
    {
        target = inPath + ".unreadable-" + stamp + "-" + std::to_string(suffix);
    }
    if (::rename(inPath.c_str(), target.c_str()) != 0)
    {
        throw std::runtime_error("Cannot move " + inPath + " aside: " + std::strerror(errno));
    }
    return target;
}

void TextFile::SetFaultInjector(std::function<bool(eStep)> inInjector)
{
    g_faultInjector = std::move(inInjector);
}
