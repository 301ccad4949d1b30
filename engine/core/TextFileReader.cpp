/*
 * Opens a regular file and reads it in parts through one descriptor, which the reader owns until
 * it is destroyed or moved from. The type and size are taken from the open descriptor and not from
 * the path, so the file that was checked is the one that gets read. Reads and seeks share the
 * descriptor's position, so each read goes on where the last one or the last seek stopped.
 */
#include "TextFileReader.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace
{
const char* KindOf(mode_t inMode)
{
    if (S_ISDIR(inMode))
    {
        return "a folder";
    }
    if (S_ISFIFO(inMode))
    {
        return "a named pipe";
    }
    if (S_ISCHR(inMode) || S_ISBLK(inMode))
    {
        return "a device";
    }
    if (S_ISSOCK(inMode))
    {
        return "a socket";
    }
    return "not a regular file";
}

[[noreturn]] void Fail(const std::string& inPath, int inError)
{
    throw std::runtime_error("Cannot read " + inPath + ": " + std::strerror(inError));
}
} // namespace

std::optional<TextFileReader> TextFileReader::Open(const std::string& inPath)
{
    // Opened without waiting, so that a named pipe is refused instead of blocking.
    const int fd = ::open(inPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
    {
        if (errno == ENOENT)
        {
            return std::nullopt;
        }
        throw std::runtime_error("Cannot open " + inPath + ": " + std::strerror(errno));
    }
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0)
    {
        // close may overwrite errno, so the reason is saved first.
        const int error = errno;
        ::close(fd);
        Fail(inPath, error);
    }
    if (!S_ISREG(info.st_mode))
    {
        ::close(fd);
        throw UnsuitableFileError("Cannot read " + inPath + ": it is " + KindOf(info.st_mode) +
                                  ", not a regular file");
    }
    return TextFileReader(fd, inPath, static_cast<std::size_t>(info.st_size));
}

// The source is left with -1, so its destructor closes nothing and the descriptor is closed once.
TextFileReader::TextFileReader(TextFileReader&& ioOther) noexcept
    : _fd(std::exchange(ioOther._fd, -1)), _path(std::move(ioOther._path)), _size(ioOther._size)
{
}

TextFileReader::~TextFileReader()
{
    if (_fd >= 0)
    {
        ::close(_fd);
    }
}

std::size_t TextFileReader::ReadInto(std::string& ioText, std::size_t inLength)
{
    const std::size_t used = ioText.size();
    // Grown for the whole request, then cut to what arrived: with 10 bytes held, 100 asked for and
    // 30 read, the size goes to 110 and then to 40.
    ioText.resize(used + inLength);
    for (;;)
    {
        const ssize_t n = ::read(_fd, ioText.data() + used, inLength);
        if (n < 0 && errno == EINTR)
        {
            continue;
        }
        if (n < 0)
        {
            const int error = errno;
            // A failed read gives the caller's text back at its old length.
            ioText.resize(used);
            Fail(_path, error);
        }
        ioText.resize(used + static_cast<std::size_t>(n));
        return static_cast<std::size_t>(n);
    }
}

void TextFileReader::Seek(std::size_t inOffset)
{
    if (::lseek(_fd, static_cast<off_t>(inOffset), SEEK_SET) < 0)
    {
        Fail(_path, errno);
    }
}
