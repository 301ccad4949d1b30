/*
 * Sends each line to SDL's log and then to the registered sinks, on the thread that logged it.
 * Info, Warning and Error all go through Write, which shares the sink list with AddSink and
 * RemoveSink under one mutex. Tokens identify the entries, because std::function objects can't be
 * compared with each other.
 */
#include "Log.h"

#include <SDL.h>

#include <mutex>
#include <utility>
#include <vector>

namespace
{
struct SinkEntry
{
    int Token;
    Log::Sink Callback;
};

// The upload's worker thread logs too, so the sink list is guarded. Both are never destroyed: a thread that
// is joined during static destruction may still log.
std::mutex& SinkMutex()
{
    static auto* mutex = new std::mutex;
    return *mutex;
}

std::vector<SinkEntry>& Sinks()
{
    static auto* sinks = new std::vector<SinkEntry>;
    return *sinks;
}

int g_nextToken = 1;
} // namespace

void Log::Info(std::string_view inText)
{
    Write(eLogLevel::Info, inText);
}
void Log::Warning(std::string_view inText)
{
    Write(eLogLevel::Warning, inText);
}
void Log::Error(std::string_view inText)
{
    Write(eLogLevel::Error, inText);
}

void Log::Write(eLogLevel inLevel, std::string_view inText)
{
    // SDL's %s needs a terminating null, which a string_view need not have.
    const std::string text(inText);
    switch (inLevel)
    {
    case eLogLevel::Info:
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "%s", text.c_str());
        break;
    case eLogLevel::Warning:
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", text.c_str());
        break;
    case eLogLevel::Error:
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", text.c_str());
        break;
    }
    // Sinks run from a copy, outside the lock: the mutex isn't recursive, so a sink that logs or
    // calls AddSink would otherwise deadlock.
    std::vector<SinkEntry> sinks;
    {
        std::lock_guard lock(SinkMutex());
        sinks = Sinks();
    }
    for (const SinkEntry& sink : sinks)
    {
        sink.Callback(inLevel, text);
    }
}

int Log::AddSink(Sink inSink)
{
    std::lock_guard lock(SinkMutex());
    const int token = g_nextToken++;
    Sinks().push_back({token, std::move(inSink)});
    return token;
}

void Log::RemoveSink(int inToken)
{
    std::lock_guard lock(SinkMutex());
    // An unknown token erases nothing.
    std::erase_if(Sinks(), [inToken](const SinkEntry& entry) { return entry.Token == inToken; });
}
