/*
 * Renders a value as text by trying the alternatives of its variant in turn; NULL matches none and
 * gives an empty string, so a caller that must tell them apart asks IsNull first.
 */
#include "SqlValue.h"

#include <cstdio>

std::string SqlValue::AsText() const
{
    if (auto text = std::get_if<std::string>(&Data))
    {
        return *text;
    }
    if (auto integer = std::get_if<int64_t>(&Data))
    {
        return std::to_string(*integer);
    }
    if (auto real = std::get_if<double>(&Data))
    {
        char buffer[32];
        // 17 significant digits are enough to read the same double back, so 0.1 appears as
        // 0.10000000000000001.
        std::snprintf(buffer, sizeof buffer, "%.17g", *real);
        return buffer;
    }
    if (auto blob = std::get_if<Blob>(&Data))
    {
        return blob->Bytes;
    }
    return {};
}
