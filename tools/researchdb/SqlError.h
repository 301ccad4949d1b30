#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// An error that SQL Server would report to the client as an ERROR token; the connection stays open.
class SqlError : public std::runtime_error
{
public:
    SqlError(int32_t inNumber, uint8_t inSeverity, const std::string& inMessage, uint8_t inState = 1)
        : std::runtime_error(inMessage), Number(inNumber), Severity(inSeverity), State(inState)
    {
    }

    int32_t Number;
    uint8_t Severity;
    uint8_t State;
};
