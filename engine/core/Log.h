#pragma once

#include <functional>
#include <string>
#include <string_view>

enum class eLogLevel
{
    Info,
    Warning,
    Error
};

// Writes to SDL's log (logcat on Android) and to any sinks that tests or tools register.
class Log
{
public:
    using Sink = std::function<void(eLogLevel, const std::string&)>;

    static void Info(std::string_view inText);
    static void Warning(std::string_view inText);
    static void Error(std::string_view inText);
    static void Write(eLogLevel inLevel, std::string_view inText);

    // Returns a token for RemoveSink.
    static int AddSink(Sink inSink);
    static void RemoveSink(int inToken);
};
