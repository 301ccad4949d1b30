#pragma once

#include <stdexcept>
#include <string>

// The client went away (closed, reset, or stalled in the middle of a packet).
class ConnectionLost : public std::runtime_error
{
public:
    explicit ConnectionLost(const std::string& inReason) : std::runtime_error(inReason) {}
};
