/*
 * Registers a log sink for the object's lifetime and stores the lines it receives; one mutex
 * guards the list, since lines may arrive from other threads.
 */
#include "LogCapture.h"

#include <algorithm>

// _token is declared last, so the mutex and the list exist before the sink can be called.
LogCapture::LogCapture()
    : _token(Log::AddSink(
          [this](eLogLevel inLevel, const std::string& inText)
          {
              std::lock_guard lock(_mutex);
              _lines.push_back({inLevel, inText});
          }))
{
}

LogCapture::~LogCapture()
{
    Log::RemoveSink(_token);
}

// Returns a copy, so the caller can iterate while logging goes on.
std::vector<LogCapture::Line> LogCapture::Lines() const
{
    std::lock_guard lock(_mutex);
    return _lines;
}

bool LogCapture::Contains(eLogLevel inLevel, const std::string& inText) const
{
    std::lock_guard lock(_mutex);
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const Line& line) { return line.Level == inLevel && line.Text == inText; });
}

// Ignores the level; an empty inPart matches any stored line.
bool LogCapture::ContainsSubstring(const std::string& inPart) const
{
    std::lock_guard lock(_mutex);
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const Line& line) { return line.Text.find(inPart) != std::string::npos; });
}

void LogCapture::Clear()
{
    std::lock_guard lock(_mutex);
    _lines.clear();
}
