#pragma once

#include "UnsuitableFileError.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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
        SyncFolder,
        // The steps of an insertion in place (InsertBeforeTail).
        OpenInPlace,
        WriteInPlace,
        SyncInPlace
    };

    // None when the file does not exist. Throws UnsuitableFileError for anything but a regular file, and
    // std::runtime_error when the file cannot be read. There is no size limit: a long history of rounds is a
    // sound file, and setting it aside for its size would hide records.
    static std::optional<std::string> Read(const std::string& inPath);

    // The last inLength bytes of the file (all of it when it is shorter); none when it does not exist.
    static std::optional<std::string> ReadTail(const std::string& inPath, std::size_t inLength);

    // Throws std::runtime_error naming the path and the failed step; the old file is then untouched. A file
    // size limit of the process makes the write fail in the same way, as a full disk does, instead of
    // ending the process.
    static void WriteAtomically(const std::string& inPath, const std::string& inText);

    // When the file ends with inTail, writes inInsert in place of that tail and the tail after it, then syncs
    // the file: the bytes before the tail are never touched, so a crash can only cut the new end short, which
    // the reader of the file must recognise. False, with the file untouched, when the file is missing or does
    // not end with inTail. Throws std::runtime_error naming the path and the failed step.
    static bool InsertBeforeTail(const std::string& inPath, std::string_view inTail,
                                 std::string_view inInsert);

    // Removes the file, if there is one, and syncs its folder, so that the removal outlasts a crash.
    static void RemoveDurably(const std::string& inPath);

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
