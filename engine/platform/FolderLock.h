#pragma once

#include <memory>
#include <optional>
#include <string>

// An advisory lock on a data folder, held through a lock file in it: the game holds it exclusively while it
// runs, so that a second game on the same folder cannot overwrite the first one's progress; the research
// tools hold it shared while they read, so that they never read a file the game is writing.
class FolderLock
{
public:
    static constexpr const char* FILE_NAME = "/.solvenne-lock";

    enum class eMode
    {
        Exclusive,
        Shared
    };

    // The lock, or none when another process holds it in a way that excludes this mode. Only the exclusive
    // lock makes the lock file; without one (a folder no game has run in, a read-only copy) the lock holds
    // nothing, since no game can be writing there.
    static std::unique_ptr<FolderLock> TryTake(const std::string& inFolder, eMode inMode);

    // The shared lock of the folder of the file at inPath, for as long as the file is read. Throws
    // std::runtime_error, naming the folder, while the game has the folder open.
    static std::unique_ptr<FolderLock> TakeSharedFor(const std::string& inPath);

    // The text of a file read under a shared lock of its folder; none when it does not exist. Throws
    // std::runtime_error, naming the folder, while the game has the folder open, and as TextFile::Read does.
    static std::optional<std::string> ReadShared(const std::string& inPath);

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int inFd) : _fd(inFd) {}

    int _fd = -1;
};
