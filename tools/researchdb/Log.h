#pragma once

#include <string_view>

// Whole log lines to stderr, safe from every session thread. Callers never pass passwords or parameter
// values.
class Log
{
public:
    static void Info(std::string_view inLine) { Write("info", inLine); }
    static void Warning(std::string_view inLine) { Write("warning", inLine); }
    static void Error(std::string_view inLine) { Write("error", inLine); }

private:
    static void Write(std::string_view inLevel, std::string_view inLine);
};
