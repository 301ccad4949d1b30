#pragma once

#include "tools/uploadservice/ServiceOptions.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The upload service's program (inProgram: the service's, or a test's variant of it) run as a child process
// with a configuration file written from the options, listening on a free loopback port; its log goes to a
// file beside the configuration.
class UploadServiceProcess
{
public:
    UploadServiceProcess(const std::string& inProgram, const ServiceOptions& inOptions,
                         const std::string& inFolder);
    ~UploadServiceProcess();
    UploadServiceProcess(const UploadServiceProcess&) = delete;
    UploadServiceProcess& operator=(const UploadServiceProcess&) = delete;

    uint16_t Port() const { return _port; }
    std::string LogText() const;
    // The peak resident memory of the process so far, in kB.
    size_t PeakResidentKilobytes() const;
    // Sends SIGTERM and returns the exit status.
    int Stop();

private:
    std::string _logFile;
    int _pid = -1;
    uint16_t _port = 0;
};
