#pragma once

#include <chrono>
#include <string>
#include <vector>

struct ChildOutput
{
    int ExitCode = -1; // -1 when it had to be killed at the time limit
    std::string Out;
    std::string Err;
};

// Runs a program to its end with the given input, for driving command-line clients such as tsql.
class ChildProcess
{
public:
    static ChildOutput Run(const std::vector<std::string>& inArguments, const std::string& inInput,
                           const std::vector<std::string>& inEnvironment = {},
                           std::chrono::milliseconds inLimit = std::chrono::seconds(30));
};
