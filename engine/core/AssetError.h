#pragma once

#include <stdexcept>
#include <string>

// A data file that cannot be used; the message names the file, the asset and the field.
class AssetError : public std::runtime_error
{
public:
    explicit AssetError(const std::string& inMessage) : std::runtime_error(inMessage) {}
};
