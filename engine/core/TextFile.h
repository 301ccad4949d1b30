#pragma once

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

    // None when the file does not exist; throws std::runtime_error when it exists but cannot be read.
    static std::optional<std::string> Read(const std::string& inPath);

    // Throws std::runtime_error naming the path and the failed step; the old file is then untouched.
    static void WriteAtomically(const std::string& inPath, const std::string& inText);

    // Renames a file that cannot be used to "<path>.unreadable-<UTC timestamp>" so it is kept, not
    // overwritten; returns the new path. Throws std::runtime_error when the rename fails.
    static std::string MoveAside(const std::string& inPath);

    // For tests: the injector is asked before each step and fails it by returning true. The write then stops
    // as a killed process would, leaving whatever the earlier steps left on disk.
    static void SetFaultInjector(std::function<bool(eStep)> inInjector);
};
