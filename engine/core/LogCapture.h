#pragma once

#include "Log.h"

#include <mutex>
#include <string>
#include <vector>

// Collects log lines while it lives; tests read what the code logged.
class LogCapture
{
public:
    struct Line
    {
        eLogLevel Level;
        std::string Text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const;
    bool Contains(eLogLevel inLevel, const std::string& inText) const;
    bool ContainsSubstring(const std::string& inPart) const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<Line> _lines;
    int _token;
};
