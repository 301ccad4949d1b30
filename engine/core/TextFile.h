#pragma once

#include "UnsuitableFileError.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

// Whole-file text reads and crash-safe replacement: a write goes to a temporary file in the same folder, is
// flushed and synced, renamed over the old file, and the folder is synced, so a crash leaves the old file or
// the new one and never a partial one.
class TextFile
{
public:
    // The I/O steps of a replacement, in order; a fault injector may fail any of them.
    enum class eStep
    {
        OpenTemporary = 1,
        Write,
        SyncFile,
        CloseFile,
        Rename,
        SyncFolder
    };

    // Far above any file of the game, far below what a phone can hold in memory.
    static constexpr std::size_t MAX_SIZE = std::size_t{256} * 1024 * 1024;

    // None when the file does not exist. Throws UnsuitableFileError for anything but a regular file and for a
    // file larger than MAX_SIZE, and std::runtime_error when the file cannot be read.
    static std::optional<std::string> Read(const std::string& inPath);

    // Throws std::runtime_error naming the path and the failed step; the old file is then untouched. A file
    // size limit of the process makes the write fail in the same way, as a full disk does, instead of
    // ending the process.
    static void WriteAtomically(const std::string& inPath, const std::string& inText);

    // Removes the temporary files that writes of killed processes left in the folder: only names of the form
    // WriteAtomically uses ("<file>.tmp-<process id>-<number>"), only regular files, and only those of
    // processes that no longer run. Returns how many were removed; a file that cannot be removed is skipped.
    static int RemoveStaleTemporaries(const std::string& inFolder);

    // Why no file can be created in the folder (its path and the system's reason), or none when one can. The
    // check creates and removes an empty temporary file.
    static std::optional<std::string> CreateProblem(const std::string& inFolder);

    // Renames a file that cannot be used to "<path>.unreadable-<UTC timestamp>" so it is kept, not
    // overwritten; returns the new path. Throws std::runtime_error when the rename fails.
    static std::string MoveAside(const std::string& inPath);

    // For tests: the injector is asked before each step and fails it by returning true. The write then stops
    // as a killed process would, leaving whatever the earlier steps left on disk.
    static void SetFaultInjector(std::function<bool(eStep)> inInjector);
};
