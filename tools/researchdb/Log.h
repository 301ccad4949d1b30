#pragma once

#include <string>
#include <string_view>

// Whole log lines to stderr, safe from every session thread. Callers never pass passwords or parameter
// values. Lines carry names and statements that clients chose, so every control character is escaped: no
// client can start a line of its own or send a terminal escape sequence.
class Log
{
public:
    static void Info(std::string_view inLine) { Write("info", inLine); }
    static void Warning(std::string_view inLine) { Write("warning", inLine); }
    static void Error(std::string_view inLine) { Write("error", inLine); }

    // Backslash, C0 and C1 controls, DEL and the Unicode line and paragraph separators as \\, \n, \r, \t,
    // \xHH or \uHHHH; bytes that are not UTF-8 as \xHH. Everything else stays as it is.
    static std::string Escape(std::string_view inText);

private:
    static void Write(std::string_view inLevel, std::string_view inLine);
};
