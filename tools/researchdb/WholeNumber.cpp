/*
 * Reads unsigned decimal text into an int64_t and builds the overflow error for a named type.
 */
#include "WholeNumber.h"

#include <charconv>
#include <string>

std::optional<int64_t> WholeNumber::Parse(std::string_view inText)
{
    int64_t value = 0;
    auto [end, error] = std::from_chars(inText.data(), inText.data() + inText.size(), value);
    // from_chars takes a leading minus and stops at the first non-digit, so "-5" and "12a" have to
    // be refused here.
    bool digitsOnly = !inText.empty() && inText.front() != '-' && end == inText.data() + inText.size();
    return error == std::errc() && digitsOnly ? std::optional<int64_t>(value) : std::nullopt;
}

SqlError WholeNumber::Overflow(std::string_view inTypeName)
{
    return SqlError(
        8115, 16,
        "Arithmetic overflow error converting expression to data type " + std::string(inTypeName) + ".", 2);
}
