#pragma once

#include <stdexcept>
#include <string>

// A script line that cannot be run: what() reads "<script>:<line>: <text of the line>: <problem>".
class ScriptError : public std::runtime_error
{
public:
    ScriptError(const std::string& inScript, int inLine, const std::string& inLineText,
                const std::string& inProblem)
        : std::runtime_error(inScript + ":" + std::to_string(inLine) + ": " + inLineText + ": " + inProblem),
          _line(inLine)
    {
    }

    int Line() const { return _line; }

private:
    int _line;
};
