#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Runs a Python 3 script with arguments and gives its standard output and exit status, so that a test can
// read our files with Python's own csv and html modules, as a researcher's tools would.
class PythonScript
{
public:
    int ExitCode = -1;
    std::string Output;

    static PythonScript Run(const std::string& inScript, const std::vector<std::string>& inArguments)
    {
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() / ("solvenne-test-" + std::to_string(::getpid()) + ".py");
        std::ofstream(file) << inScript;
        std::string command = "python3 " + Quoted(file.string());
        for (const std::string& argument : inArguments)
        {
            command += " " + Quoted(argument);
        }
        PythonScript result;
        if (FILE* pipe = ::popen(command.c_str(), "r"))
        {
            char buffer[4096];
            for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            {
                result.Output.append(buffer, read);
            }
            const int status = ::pclose(pipe);
            result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::filesystem::remove(file);
        return result;
    }

private:
    static std::string Quoted(const std::string& inText)
    {
        std::string quoted = "'";
        for (char character : inText)
        {
            quoted += character == '\'' ? std::string("'\\''") : std::string(1, character);
        }
        return quoted + "'";
    }
};
