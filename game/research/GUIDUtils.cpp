/*
 * Makes a random version 4 GUID as 32 lower-case hexadecimal digits, without hyphens or braces.
 * The 16 bytes come from getentropy or, when that fails, from /dev/urandom; 6 of the 128 bits are
 * then fixed, which leaves 122 random.
 */
#include "GUIDUtils.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/random.h>
#include <unistd.h>

namespace
{
using Bytes = std::array<std::uint8_t, 16>;

// getentropy is the system's generator on Linux (getrandom underneath) and the browser's crypto in a page.
bool FillFromGetentropy(Bytes& outBytes)
{
    return ::getentropy(outBytes.data(), outBytes.size()) == 0;
}

// For kernels without getrandom(2).
bool FillFromUrandom(Bytes& outBytes)
{
    const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        return false;
    }
    std::size_t filled = 0;
    // A read may deliver fewer bytes than asked for, so each turn continues behind those already
    // there.
    while (filled < outBytes.size())
    {
        const ssize_t n = ::read(fd, outBytes.data() + filled, outBytes.size() - filled);
        if (n < 0 && errno == EINTR)
        {
            continue;
        }
        // Zero means the end of the file; without this exit the loop would never finish.
        if (n <= 0)
        {
            break;
        }
        filled += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return filled == outBytes.size();
}
} // namespace

std::string GUIDUtils::GetNewGUID()
{
    Bytes bytes{};
    // With no random source it throws rather than return an identifier made of the zeroed bytes,
    // which would be the same on every installation.
    if (!FillFromGetentropy(bytes) && !FillFromUrandom(bytes))
    {
        throw std::runtime_error(std::string("No secure random source for a new GUID: ") +
                                 std::strerror(errno));
    }
    // For example 0xB7 becomes 0x47, so the 13th digit of the text is "4".
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (std::uint8_t byte : bytes)
    {
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}
