#pragma once

#include <cstdint>
#include <string>

// The outcome of one statement. Error holds the server's or the driver's messages, never a secret.
struct SqlResult
{
    bool Succeeded = false;
    bool TimedOut = false;
    int64_t RowsAffected = 0;
    int NativeError = 0; // SQL Server's error number, e.g. 18456 for a failed login
    std::string Error;

    explicit operator bool() const { return Succeeded; }
};
