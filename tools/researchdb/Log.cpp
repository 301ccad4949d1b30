/*
 * Builds one UTC-stamped line per message and writes it to stderr under a process-wide lock. Write
 * passes the message through Escape, which walks it one UTF-8 sequence at a time. SequenceLength
 * measures the sequence, and its result of 0 makes Escape treat a single byte as not being UTF-8.
 */
#include "Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>

namespace
{
// Length of the well-formed UTF-8 sequence at inPosition, or 0.
size_t SequenceLength(std::string_view inText, size_t inPosition)
{
    auto byteAt = [&](size_t inIndex) { return static_cast<unsigned char>(inText[inIndex]); };
    unsigned char lead = byteAt(inPosition);
    // 0x80 to 0xBF are continuation bytes and cannot lead. 0xC0 and 0xC1 could only start an
    // overlong form, and anything above 0xF4 would go past U+10FFFF.
    size_t length = lead < 0x80                    ? 1
                    : lead >= 0xC2 && lead <= 0xDF ? 2
                    : lead >= 0xE0 && lead <= 0xEF ? 3
                    : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                   : 0;
    // A sequence cut short by the end of the text counts as malformed, which also keeps the loop
    // below inside the text.
    if (length == 0 || inPosition + length > inText.size())
    {
        return 0;
    }
    for (size_t i = 1; i < length; ++i)
    {
        if ((byteAt(inPosition + i) & 0xC0) != 0x80)
        {
            return 0;
        }
    }
    unsigned char second = byteAt(inPosition + 1);
    // E0 and F0 with a low second byte spell a character in more bytes than it needs: E0 80 8A
    // would be another spelling of newline. ED from A0 up is a surrogate, and F4 from 90 up lies
    // past U+10FFFF.
    bool overlongOrSurrogate = (lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
                               (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90);
    return length > 2 && overlongOrSurrogate ? 0 : length;
}

void AppendHex(std::string& ioText, const char* inPrefix, unsigned inValue, int inDigits)
{
    char buffer[12];
    std::snprintf(buffer, sizeof buffer, "%s%0*X", inPrefix, inDigits, inValue);
    ioText += buffer;
}
} // namespace

std::string Log::Escape(std::string_view inText)
{
    std::string escaped;
    escaped.reserve(inText.size());
    for (size_t position = 0; position < inText.size();)
    {
        unsigned char byte = static_cast<unsigned char>(inText[position]);
        size_t length = SequenceLength(inText, position);
        if (length == 0)
        {
            AppendHex(escaped, "\\x", byte, 2);
            // Moves on by one byte only, so a good character right after a bad byte survives: C3
            // followed by 'a' becomes \xC3a.
            ++position;
            continue;
        }
        std::string_view sequence = inText.substr(position, length);
        position += length;
        if (length == 1)
        {
            switch (byte)
            {
            // Doubled so that a backslash and an 'n' in the input cannot be confused with the
            // escape of a real newline.
            case '\\':
                escaped += "\\\\";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\r':
                escaped += "\\r";
                break;
            case '\t':
                escaped += "\\t";
                break;
            default:
                if (byte < 0x20 || byte == 0x7F)
                {
                    AppendHex(escaped, "\\x", byte, 2);
                }
                else
                {
                    escaped += sequence;
                }
            }
            continue;
        }
        unsigned second = static_cast<unsigned char>(sequence[1]);
        bool c1Control = length == 2 && byte == 0xC2 && second < 0xA0;
        bool lineSeparator = sequence == "\u2028" || sequence == "\u2029";
        if (c1Control)
        {
            AppendHex(escaped, "\\u", 0x80 + (second & 0x1F), 4);
        }
        else if (lineSeparator)
        {
            AppendHex(escaped, "\\u", sequence == "\u2028" ? 0x2028 : 0x2029, 4);
        }
        else
        {
            escaped += sequence;
        }
    }
    return escaped;
}

void Log::Write(std::string_view inLevel, std::string_view inLine)
{
    static std::mutex mutex;
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &utc);

    // Adding 1000 and cutting the first digit keeps leading zeros: 7 ms becomes 1007, then "007".
    std::string line = std::string(stamp) + "." + std::to_string(1000 + millis).substr(1) + "Z researchdb " +
                       std::string(inLevel) + ": " + Escape(inLine) + "\n";
    // The line is complete before the lock is taken, so threads wait for the output alone and
    // their lines do not mix.
    std::lock_guard lock(mutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}
