#pragma once

#include <stdexcept>
#include <string>

// A text that is not JSON, or JSON that does not have the shape of the record it is read as.
class JSONShapeError : public std::runtime_error
{
public:
    explicit JSONShapeError(const std::string& inMessage) : std::runtime_error(inMessage) {}
};
