#pragma once

#include <string>

class GUIDUtils
{
public:
    // A version-4 UUID from the system's cryptographically secure source, as 32 lower-case hexadecimal digits
    // without hyphens or braces. Throws std::runtime_error when no secure randomness is available, rather
    // than making an identifier that could collide with another installation's.
    static std::string GetNewGUID();
};
