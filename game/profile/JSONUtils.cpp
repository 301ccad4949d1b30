#include "JSONUtils.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace
{
// Any number at least this large rounds to infinity as a 32-bit float (FLT_MAX plus half its last step).
constexpr double FLOAT_OVERFLOW = 3.4028235677973366e38;
// JSON has no infinity; this reads back as one, as a 32-bit float.
constexpr double INFINITY_TEXT = 1e39;
} // namespace

JSONUtils::Writer JSONUtils::FloatToValue(float inValue)
{
    if (std::isnan(inValue))
    {
        return nullptr;
    }
    if (std::isinf(inValue))
    {
        return inValue > 0 ? INFINITY_TEXT : -INFINITY_TEXT;
    }
    // The shortest decimal of the float, held as the double nearest to it, so that the writer (which prints
    // the shortest text of that double) writes 0.8 and not 0.800000011920929.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof(text), inValue);
    double shortest = 0.0;
    std::from_chars(text, written.ptr, shortest);
    // Rounding the decimal to double and then to float could in principle land one step off; the exact
    // value of the float then serves instead.
    if (static_cast<float>(shortest) != inValue)
    {
        shortest = static_cast<double>(inValue);
    }
    return shortest;
}

float JSONUtils::FloatFromValue(const Reader& inValue, const std::string& inPath)
{
    if (inValue.is_null())
    {
        return std::numeric_limits<float>::quiet_NaN();
    }
    Expect(inValue.is_number(), inValue, "a number", inPath);
    const double value = inValue.get<double>();
    if (std::fabs(value) >= FLOAT_OVERFLOW)
    {
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

int JSONUtils::IntFromValue(const Reader& inValue, const std::string& inPath)
{
    Expect(inValue.is_number_integer(), inValue, "an integer", inPath);
    constexpr std::int64_t lowest = std::numeric_limits<int>::min();
    constexpr std::int64_t highest = std::numeric_limits<int>::max();
    if (inValue.is_number_unsigned())
    {
        Expect(inValue.get<std::uint64_t>() <= static_cast<std::uint64_t>(highest), inValue,
               "a 32-bit integer", inPath);
        return static_cast<int>(inValue.get<std::uint64_t>());
    }
    const std::int64_t value = inValue.get<std::int64_t>();
    Expect(value >= lowest && value <= highest, inValue, "a 32-bit integer", inPath);
    return static_cast<int>(value);
}

void JSONUtils::Expect(bool inOk, const Reader& inValue, const char* inWanted, const std::string& inPath)
{
    if (inOk)
    {
        return;
    }
    constexpr std::size_t shownLength = 60;
    std::string shown = inValue.dump();
    if (shown.size() > shownLength)
    {
        shown = shown.substr(0, shownLength) + "...";
    }
    throw JSONShapeError((inPath.empty() ? std::string("the root") : inPath) + ": expected " + inWanted +
                         ", found " + inValue.type_name() + " " + shown);
}

std::string JSONUtils::Dump(const Writer& inValue, bool inPrettyPrint)
{
    // Text that is not valid UTF-8 is kept with its bad bytes replaced rather than losing the whole record.
    return inValue.dump(inPrettyPrint ? 4 : -1, ' ', false, Writer::error_handler_t::replace);
}

JSONUtils::Reader JSONUtils::Parse(const std::string& inJSON)
{
    try
    {
        return Reader::parse(inJSON);
    }
    catch (const Reader::parse_error& error)
    {
        throw JSONShapeError(std::string("not JSON: ") + error.what());
    }
}
