#pragma once

#include "UnsuitableFileError.h"

#include <cstddef>
#include <optional>
#include <string>

// A file read a part at a time, so that one far longer than memory should hold can pass through; TextFile
// reads whole files with it. Only regular files are read: a named pipe in a file's place is refused instead
// of blocking.
class TextFileReader
{
public:
    // None when the file does not exist. Throws UnsuitableFileError for anything but a regular file, and
    // std::runtime_error when the file cannot be opened.
    static std::optional<TextFileReader> Open(const std::string& inPath);

    TextFileReader(TextFileReader&& ioOther) noexcept;
    TextFileReader& operator=(TextFileReader&&) = delete;
    TextFileReader(const TextFileReader&) = delete;
    ~TextFileReader();

    // The file's size when it was opened.
    std::size_t Size() const { return _size; }

    // Appends up to inLength bytes to ioText and returns how many: 0 only at the end of the file. Throws
    // std::runtime_error naming the file when it cannot be read.
    std::size_t ReadInto(std::string& ioText, std::size_t inLength);

    // Goes on reading from byte inOffset. Throws std::runtime_error naming the file when it cannot.
    void Seek(std::size_t inOffset);

private:
    TextFileReader(int inFd, std::string inPath, std::size_t inSize)
        : _fd(inFd), _path(std::move(inPath)), _size(inSize)
    {
    }

    int _fd = -1;
    std::string _path;
    std::size_t _size = 0;
};
