#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

using DbRow = std::vector<std::optional<std::string>>; // std::nullopt is SQL NULL

// The research database stand-in run as a child process for one test: a fresh database file and password
// file in a temporary folder, a free loopback port, and its log collected for inspection.
class ResearchDbProcess
{
public:
    static constexpr const char* LOGIN = "researcher";
    static constexpr const char* PASSWORD =
        "pa;ss}w=rd"; // characters that must be escaped in connection strings

    // inDescriptorLimit, when given, caps the server's open file descriptors (RLIMIT_NOFILE).
    explicit ResearchDbProcess(const std::vector<std::string>& inExtraArguments = {},
                               std::optional<uint64_t> inDescriptorLimit = std::nullopt);
    ~ResearchDbProcess();
    ResearchDbProcess(const ResearchDbProcess&) = delete;
    ResearchDbProcess& operator=(const ResearchDbProcess&) = delete;

    uint16_t Port() const { return _port; }
    const std::string& Folder() const { return _folder; }
    const std::string& DatabaseFile() const { return _databaseFile; }

    // Waits until the log holds inText; the limit is generous because it only bounds a failing test.
    bool WaitForLog(std::string_view inText, std::chrono::milliseconds inLimit = std::chrono::seconds(10));
    std::string LogText();
    // Reads the stored rows straight from the SQLite file, as the stand-in committed them.
    std::vector<DbRow> Rows(const std::string& inQuery) const;
    // Sends SIGTERM and returns the exit status.
    int Stop();

private:
    void ReadLog(int inDescriptor);

    std::string _folder;
    std::string _databaseFile;
    int _pid = -1;
    uint16_t _port = 0;
    std::thread _logReader;
    std::mutex _mutex;
    std::condition_variable _logChanged;
    std::string _log;
};
