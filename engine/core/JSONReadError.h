#pragma once

#include <stdexcept>
#include <string>

// Text that JSONReader refuses: not JSON, or nested too deeply to be handled safely.
class JSONReadError : public std::runtime_error
{
public:
    explicit JSONReadError(const std::string& inMessage) : std::runtime_error(inMessage) {}
};
