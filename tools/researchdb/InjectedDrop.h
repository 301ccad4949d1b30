#pragma once

#include <stdexcept>
#include <string>

// --drop-after was reached: the connection is closed as if the network had failed.
class InjectedDrop : public std::runtime_error
{
public:
    explicit InjectedDrop(const std::string& inReason) : std::runtime_error(inReason) {}
};
