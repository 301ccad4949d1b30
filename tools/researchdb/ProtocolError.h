#pragma once

#include <stdexcept>
#include <string>

// Input from a client that breaks the TDS framing or a token's layout; it ends that client's connection only.
class ProtocolError : public std::runtime_error
{
public:
    explicit ProtocolError(const std::string& inReason) : std::runtime_error(inReason) {}
};
