#pragma once

#include <stdexcept>
#include <string>

// A path that exists but that TextFile will not read as a text file: not a regular file (a pipe would block
// forever, a device such as /dev/zero never ends). Unlike an I/O error, it
// is a property of the file itself, so a caller may safely move the file aside.
class UnsuitableFileError : public std::runtime_error
{
public:
    explicit UnsuitableFileError(const std::string& inMessage) : std::runtime_error(inMessage) {}
};
