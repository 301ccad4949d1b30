/*
 * Guards a folder with flock on a lock file, for as long as a FolderLock object lives: its
 * destructor closes the descriptor, which gives up the lock. The system does the same when the
 * process ends, so a lock file left behind blocks nobody. A null pointer means the folder is in
 * use; an object with descriptor -1 means no lock file could be opened.
 */
#include "FolderLock.h"

#include "engine/core/TextFile.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

std::unique_ptr<FolderLock> FolderLock::TryTake(const std::string& inFolder, eMode inMode)
{
    const std::string path = inFolder + FILE_NAME;
    // Only the game makes the lock file: a reader leaves a researcher's folder as it found it, and a folder
    // without one has no game running in it.
    int fd = inMode == eMode::Exclusive ? ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644) : -1;
    if (fd < 0)
    {
        // flock needs no write access, so a read-only descriptor can carry the exclusive lock too.
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0)
    {
        return std::unique_ptr<FolderLock>(new FolderLock(-1));
    }
    const int operation = (inMode == eMode::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
    int result = 0;
    do
    {
        result = ::flock(fd, operation);
    } while (result != 0 && errno == EINTR);
    if (result != 0)
    {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

std::unique_ptr<FolderLock> FolderLock::TakeSharedFor(const std::string& inPath)
{
    // "save/a.json" gives "save", "/a.json" gives "/" and "a.json" gives ".".
    const std::size_t slash = inPath.find_last_of('/');
    const std::string folder =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : inPath.substr(0, slash));
    std::unique_ptr<FolderLock> lock = TryTake(folder, eMode::Shared);
    if (!lock)
    {
        throw std::runtime_error(folder + " is in use by the game, which may be writing " + inPath +
                                 "; close the game and try again");
    }
    return lock;
}

std::optional<std::string> FolderLock::ReadShared(const std::string& inPath)
{
    // Held in a named variable so that it outlives the read; a discarded result would unlock
    // before it.
    const std::unique_ptr<FolderLock> lock = TakeSharedFor(inPath);
    return TextFile::Read(inPath);
}

FolderLock::~FolderLock()
{
    if (_fd >= 0)
    {
        ::close(_fd);
    }
}
