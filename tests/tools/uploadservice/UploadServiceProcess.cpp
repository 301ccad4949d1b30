/*
 * Runs a service program as a child process and gives a test its port, log and peak memory. The
 * constructor writes a configuration, spawns the program with its output sent to a log file, and
 * polls that file until the listening line names the port. Stop ends and reaps the child, and the
 * destructor calls it too. A _pid above zero marks a child still to be stopped.
 */
#include "UploadServiceProcess.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ; // NOLINT: POSIX declares it nowhere

namespace
{
// The port's digits must follow this text directly, as the constructor reads the number from its
// end.
constexpr const char* LISTENING = "listening on 127.0.0.1:";
}

UploadServiceProcess::UploadServiceProcess(const std::string& inProgram, const ServiceOptions& inOptions,
                                           const std::string& inFolder)
    : _logFile(inFolder + "/service.log")
{
    const std::string config = inFolder + "/service-config.json";
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // child reads it.
    std::ofstream(config) << nlohmann::json{{"address", "127.0.0.1"},
                                            {"port", 0},
                                            {"tokens", inOptions.TokensFile},
                                            {"database", inOptions.DatabaseSettingsFile},
                                            {"threads", inOptions.Threads},
                                            {"database_connections", inOptions.DatabaseConnections},
                                            {"max_body_bytes", inOptions.MaxBodyBytes},
                                            {"installation_requests_per_minute",
                                             static_cast<uint64_t>(inOptions.InstallationRequestsPerMinute)},
                                            {"address_requests_per_minute",
                                             static_cast<uint64_t>(inOptions.AddressRequestsPerMinute)}}
                                 .dump();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in this order: descriptor 1 becomes the emptied log, then descriptor 2 is
    // made a copy of it.
    posix_spawn_file_actions_addopen(&actions, 1, _logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<std::string> arguments = {inProgram, "--config", config};
    std::vector<char*> argv;
    for (std::string& argument : arguments)
    {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    // AddressSanitizer keeps up to 256 MB of freed memory from reuse; a small quarantine lets the peak show
    // what the program itself holds. Other builds ignore the variable.
    std::vector<std::string> environment;
    std::string sanitizer = "ASAN_OPTIONS=quarantine_size_mb=8";
    for (char** variable = environ; *variable != nullptr; ++variable)
    {
        const std::string text = *variable;
        if (text.starts_with("ASAN_OPTIONS="))
        {
            // The last setting of an option wins, so the caller's own options stay and only the
            // quarantine size is overridden.
            sanitizer = text + ":quarantine_size_mb=8";
        }
        else
        {
            environment.push_back(text);
        }
    }
    environment.push_back(sanitizer);
    std::vector<char*> envp;
    // Pointers are taken only once the list is complete, since a push_back could move the strings.
    for (std::string& variable : environment)
    {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    const int error = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
    {
        throw std::runtime_error("the upload service did not start");
    }
    // The limit only bounds a failing start.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline)
    {
        const std::string log = LogText();
        // The newline must be there too: a log read in mid-write could end at "412" of port 41234.
        if (const size_t at = log.find(LISTENING);
            at != std::string::npos && log.find('\n', at) != std::string::npos)
        {
            _port = static_cast<uint16_t>(std::stoi(log.substr(at + std::string(LISTENING).size())));
            return;
        }
        int status = 0;
        if (::waitpid(_pid, &status, WNOHANG) == _pid)
        {
            // The child is already reaped, so its number may be reused and must not be signalled
            // by Stop.
            _pid = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A constructor that throws gets no destructor call, so a child still running is ended here.
    Stop();
    throw std::runtime_error("the upload service did not start: " + LogText());
}

UploadServiceProcess::~UploadServiceProcess()
{
    Stop();
}

std::string UploadServiceProcess::LogText() const
{
    std::ifstream file(_logFile);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

size_t UploadServiceProcess::PeakResidentKilobytes() const
{
    std::ifstream status("/proc/" + std::to_string(_pid) + "/status");
    std::string line;
    while (std::getline(status, line))
    {
        // The kernel's line reads like "VmHWM:  12345 kB"; stoul skips the blanks and stops at the
        // unit. After Stop there is no such process to read, and the result is 0.
        if (line.starts_with("VmHWM:"))
        {
            return std::stoul(line.substr(6));
        }
    }
    return 0;
}

int UploadServiceProcess::Stop()
{
    // Makes a second call harmless, and keeps kill from getting -1, which would signal every
    // process it may.
    if (_pid <= 0)
    {
        return -1;
    }
    ::kill(_pid, SIGTERM);
    int status = 0;
    ::waitpid(_pid, &status, 0);
    _pid = -1;
    // A child ended by a signal has no exit status and gives -1, as does having no child.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
