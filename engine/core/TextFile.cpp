/*
 * Reads text files whole or from the end, replaces them atomically and extends them in place.
 * WriteAtomically fills and syncs a temporary file beside the target and renames it over the
 * target; InsertBeforeTail overwrites a known ending. Both pass their main system calls through
 * RunStep, which lets the fault injector stop them at a chosen step and turns a failure into an
 * exception naming that step. Temporaries carry their process id in the name, by which
 * RemoveStaleTemporaries finds those of ended processes.
 */
#include "TextFile.h"

#include "TextFileReader.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
std::function<bool(TextFile::eStep)> g_faultInjector;
// Atomic, so that two threads writing the same file get different temporaries.
std::atomic<unsigned> g_temporaryCounter{0};

constexpr std::string_view TEMPORARY_MARK = ".tmp-";

// The temporary lies beside its target, since a rename cannot cross file systems. For
// "/data/a.json" process 812 first gets "/data/a.json.tmp-812-0".
std::string TemporaryPath(const std::string& inPath)
{
    return inPath + std::string(TEMPORARY_MARK) + std::to_string(::getpid()) + "-" +
           std::to_string(g_temporaryCounter++);
}

// The process id in a name of the form "<file>.tmp-<process id>-<number>", or 0 for any other name.
pid_t TemporaryOwner(std::string_view inName)
{
    // The last mark counts, as the file's own name may contain one: "a.tmp-b.tmp-812-3" leaves
    // "812-3" and so the owner 812. A name that starts with the mark has no file part and is
    // refused.
    const std::size_t mark = inName.rfind(TEMPORARY_MARK);
    if (mark == std::string_view::npos || mark == 0)
    {
        return 0;
    }
    const std::string_view rest = inName.substr(mark + TEMPORARY_MARK.size());
    const std::size_t dash = rest.find('-');
    const auto isNumber = [](std::string_view inText)
    {
        return !inText.empty() &&
               std::all_of(inText.begin(), inText.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // Both parts must be plain digits: "812-3" passes, while "812-", "-3" and "812-3x" do not.
    if (dash == std::string_view::npos || !isNumber(rest.substr(0, dash)) || !isNumber(rest.substr(dash + 1)))
    {
        return 0;
    }
    pid_t owner = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + dash, owner);
    // Digits too large for pid_t make from_chars report an error, and the name then counts as
    // having no owner.
    return error == std::errc{} ? owner : 0;
}

// Signal 0 delivers nothing and only tests whether the process can be signalled.
bool IsRunning(pid_t inProcess)
{
    // A process of another user answers EPERM, and it runs too.
    return ::kill(inProcess, 0) == 0 || errno == EPERM;
}

// A process that may not grow a file any further is sent SIGXFSZ, which ends it by default; ignored, the
// write fails with EFBIG and is reported like any other failed write. A handler someone else installed stays.
void IgnoreFileSizeSignal()
{
    static const bool ignored = []
    {
        struct sigaction current
        {
        };
        if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
        {
            std::signal(SIGXFSZ, SIG_IGN);
        }
        return true;
    }();
    (void)ignored;
}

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
    case TextFile::eStep::OpenInPlace:
        return "open in place";
    case TextFile::eStep::WriteInPlace:
        return "write in place";
    case TextFile::eStep::SyncInPlace:
        return "sync in place";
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
    // An injected fault passes 0 as the error number, so its message names the step without a
    // system error.
    if (g_faultInjector && g_faultInjector(inStep))
    {
        Fail(inPath, inStep, 0);
    }
    if (!inStepBody())
    {
        Fail(inPath, inStep, errno);
    }
}

// Gives "/data" for "/data/a.json", "/" for "/a.json" and "." for "a.json".
std::string FolderOf(const std::string& inPath)
{
    const auto slash = inPath.find_last_of('/');
    if (slash == std::string::npos)
    {
        return ".";
    }
    return slash == 0 ? "/" : inPath.substr(0, slash);
}

// A rename or removal changes the folder, not the file, so the folder needs its own fsync to make
// the change last through a power loss.
bool SyncFolderOf(const std::string& inPath)
{
    const int folder = ::open(FolderOf(inPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
    {
        return false;
    }
    const int result = ::fsync(folder);
    ::close(folder);
    return result == 0;
}

// Writes all of inText from inOffset on, going on after short writes.
bool WriteAll(int inFd, std::string_view inText, off_t inOffset)
{
    std::size_t done = 0;
    while (done < inText.size())
    {
        // The position is passed with each call, so a short write resumes exactly where it
        // stopped: of 10 bytes at offset 100, a first write of 4 is followed by one of 6 at offset
        // 104.
        const ssize_t n =
            ::pwrite(inFd, inText.data() + done, inText.size() - done, inOffset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
        {
            continue;
        }
        // Writing nothing counts as a failure too, since the loop would otherwise never end.
        if (n <= 0)
        {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}
} // namespace

std::optional<std::string> TextFile::Read(const std::string& inPath)
{
    std::optional<TextFileReader> reader = TextFileReader::Open(inPath);
    if (!reader)
    {
        return std::nullopt;
    }
    // One sized read: record lists grow to megabytes and are read whole; a file that grew since goes on in
    // small steps.
    std::string text;
    // For a file of 5000 bytes the first call asks for 5000 and the next for 4096, which ends the
    // loop when nothing is left.
    while (reader->ReadInto(text, text.size() < reader->Size() ? reader->Size() - text.size() : 4096) > 0)
    {
    }
    return text;
}

std::optional<std::string> TextFile::ReadTail(const std::string& inPath, std::size_t inLength)
{
    std::optional<TextFileReader> reader = TextFileReader::Open(inPath);
    if (!reader)
    {
        return std::nullopt;
    }
    // A length beyond the file's size means the whole file: asking for 100 bytes of a 30-byte file
    // reads 30 from offset 0.
    const std::size_t length = std::min(reader->Size(), inLength);
    reader->Seek(reader->Size() - length);
    std::string tail;
    while (tail.size() < length && reader->ReadInto(tail, length - tail.size()) > 0)
    {
    }
    // The file can have shrunk since it was opened. The caller gets the full tail or an exception,
    // not a shortened piece.
    if (tail.size() != length)
    {
        throw std::runtime_error("Cannot read " + inPath);
    }
    return tail;
}

void TextFile::WriteAtomically(const std::string& inPath, const std::string& inText)
{
    IgnoreFileSizeSignal();
    const std::string temporary = TemporaryPath(inPath);
    int fd = -1;
    try
    {
        RunStep(inPath, eStep::OpenTemporary,
                [&]
                {
                    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
                    return fd >= 0;
                });
        RunStep(inPath, eStep::Write, [&] { return WriteAll(fd, inText, 0); });
        // The content must reach the disk before the rename; otherwise a power loss could leave
        // the final name on an incomplete file.
        RunStep(inPath, eStep::SyncFile, [&] { return ::fsync(fd) == 0; });
        RunStep(inPath, eStep::CloseFile,
                [&]
                {
                    const int result = ::close(fd);
                    // Reset before the result is judged, so that the handler below does not close
                    // the number again, which may belong to another thread's file by then.
                    fd = -1;
                    return result == 0;
                });
        // The rename replaces the target in one step, so a reader opening it finds the old text or
        // the new one.
        RunStep(inPath, eStep::Rename, [&] { return ::rename(temporary.c_str(), inPath.c_str()) == 0; });
        // A failure here still throws, although the new text already stands under inPath.
        RunStep(inPath, eStep::SyncFolder, [&] { return SyncFolderOf(inPath); });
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

// With the text "[1]", the tail "]" and the insert ",2", the tail is found at offset 2 and ",2]"
// is written there, giving "[1,2]". False means that nothing was written: the file is missing, not
// a regular one, shorter than the tail, or ends differently.
bool TextFile::InsertBeforeTail(const std::string& inPath, std::string_view inTail, std::string_view inInsert)
{
    IgnoreFileSizeSignal();
    int fd = -1;
    try
    {
        bool opened = true;
        RunStep(inPath, eStep::OpenInPlace,
                [&]
                {
                    // O_NONBLOCK keeps the open from waiting on a pipe or device, which the
                    // S_ISREG check then turns away.
                    fd = ::open(inPath.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
                    opened = fd >= 0;
                    // A missing file passes the step as an ordinary outcome; the opened flag tells
                    // it apart from success.
                    return opened || errno == ENOENT;
                });
        if (!opened)
        {
            return false;
        }
        struct stat info
        {
        };
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
            static_cast<std::uintmax_t>(info.st_size) < inTail.size())
        {
            ::close(fd);
            return false;
        }
        const off_t tailAt = info.st_size - static_cast<off_t>(inTail.size());
        std::string found(inTail.size(), '\0');
        // A short read counts as a mismatch. An empty tail always matches, which makes the call an
        // append.
        if (::pread(fd, found.data(), found.size(), tailAt) != static_cast<ssize_t>(found.size()) ||
            found != inTail)
        {
            ::close(fd);
            return false;
        }
        std::string written;
        written.reserve(inInsert.size() + inTail.size());
        // Insert and tail form one buffer that starts where the old tail stood, so the file only
        // grows and needs no truncation.
        written.append(inInsert).append(inTail);
        RunStep(inPath, eStep::WriteInPlace, [&] { return WriteAll(fd, written, tailAt); });
        RunStep(inPath, eStep::SyncInPlace, [&] { return ::fsync(fd) == 0; });
        ::close(fd);
        return true;
    }
    catch (...)
    {
        if (fd >= 0)
        {
            ::close(fd);
        }
        throw;
    }
}

void TextFile::RemoveDurably(const std::string& inPath)
{
    // A failed unlink, as for a missing file, is passed over without an error, and the folder is
    // synced only after a real removal.
    if (::unlink(inPath.c_str()) == 0)
    {
        SyncFolderOf(inPath);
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
        // Built anew from the stamp each round, so the endings run -1, -2, -3 and do not pile up.
        target = inPath + ".unreadable-" + stamp + "-" + std::to_string(suffix);
    }
    if (::rename(inPath.c_str(), target.c_str()) != 0)
    {
        throw std::runtime_error("Cannot move " + inPath + " aside: " + std::strerror(errno));
    }
    return target;
}

int TextFile::RemoveStaleTemporaries(const std::string& inFolder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::directory_iterator entries(inFolder, error);
    int removed = 0;
    // A folder that cannot be opened sets the error, so the loop is skipped and the result is 0.
    for (; !error && entries != fs::directory_iterator(); entries.increment(error))
    {
        const pid_t owner = TemporaryOwner(entries->path().filename().string());
        std::error_code statusError;
        // Files of this process are kept because another of its threads may be writing them. If an
        // ended process's id has been given to a new one, its file stays until a later call.
        // symlink_status does not follow links, so a link with a matching name is kept.
        if (owner <= 0 || owner == ::getpid() || IsRunning(owner) ||
            !fs::is_regular_file(entries->symlink_status(statusError)))
        {
            continue;
        }
        if (::unlink(entries->path().c_str()) == 0)
        {
            ++removed;
        }
    }
    return removed;
}

std::optional<std::string> TextFile::CreateProblem(const std::string& inFolder)
{
    // Creating a file also finds a read-only file system, which permission bits would not show.
    // The probe is named like a temporary, so one left by a killed process is removed by
    // RemoveStaleTemporaries.
    const std::string probe = TemporaryPath(inFolder + "/.write-check");
    // O_EXCL fails on an existing name, so the unlink below removes only a file made here.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
    {
        return "no file can be created in " + inFolder + ": " + std::strerror(errno);
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}

// An empty function turns injection off. While one is set, WriteAtomically also leaves its
// temporary behind after a real error.
void TextFile::SetFaultInjector(std::function<bool(eStep)> inInjector)
{
    g_faultInjector = std::move(inInjector);
}
