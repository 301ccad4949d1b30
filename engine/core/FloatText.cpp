/*
 * Turns floating-point numbers into text and back by two routes. CLibrary is built in either case
 * and works through snprintf, strtof and strtod; the FloatText functions use std::to_chars and
 * std::from_chars where the library has them and otherwise forward to CLibrary. The shortest texts
 * of the C route come from a search: print with a growing number of digits, read the text back,
 * and stop at the first one that gives the same number.
 */
#include "FloatText.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>

// libstdc++ names the floating-point forms with this macro; libc++ 13 has none of them.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define SOLVENNE_FLOAT_CHARCONV 1
#endif

namespace
{
// The format must take its precision through a star, as in "%.*g", since the precision is passed
// as an int ahead of the value.
std::string Printed(const char* inFormat, int inPrecision, double inValue)
{
    char text[512];
    const int length = std::snprintf(text, sizeof text, inFormat, inPrecision, inValue);
    return std::string(text, static_cast<std::size_t>(length > 0 ? length : 0));
}

template <typename Number> Number ReadBack(const std::string& inText)
{
    // A float is read with strtof so that the text is rounded once, straight to float, and not
    // first to double.
    if constexpr (sizeof(Number) == sizeof(float))
    {
        return std::strtof(inText.c_str(), nullptr);
    }
    else
    {
        return std::strtod(inText.c_str(), nullptr);
    }
}

// As std::to_chars without a format: the fewest significant digits that read back as the same number, written
// fixed or scientific, whichever is shorter (fixed on a tie).
template <typename Number> std::string ShortestPrinted(Number inValue)
{
    if (!std::isfinite(inValue))
    {
        // Infinity and NaN have no digits to search; the 0 only fills the star in the format.
        return Printed("%.*g", 0, static_cast<double>(inValue));
    }
    // max_digits10 is 9 for float and 17 for double, enough for any finite value to read back
    // exactly, so the loop always ends with a usable text.
    const int most = std::numeric_limits<Number>::max_digits10;
    std::string scientific;
    int digits = 1;
    for (; digits <= most; ++digits)
    {
        // %e prints one digit before the point, so digits - 1 decimals give the wanted count of
        // significant digits.
        scientific = Printed("%.*e", digits - 1, static_cast<double>(inValue));
        if (ReadBack<Number>(scientific) == inValue || digits == most)
        {
            break;
        }
    }
    // Reads the signed number after the 'e': "1.5e+03" gives 3 and "1e-01" gives -1.
    const int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1);
    // The same significant digits without an exponent. 0.1f has 1 digit and exponent -1, so 1
    // decimal and "0.1"; 1500 has 2 digits and exponent 3, so the count is held at 0 and the text
    // is "1500".
    const std::string fixed =
        Printed("%.*f", std::max(0, digits - 1 - exponent), static_cast<double>(inValue));
    // 1500 stays fixed, 4 characters against 7 for "1.5e+03", while 100000 becomes "1e+05", 5
    // against 6.
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

// std::to_chars writes "inf", "nan"; the C library writes the same in the C locale.
template <typename Number> std::string ShortestFixed(Number inValue)
{
    if (!std::isfinite(inValue))
    {
        return Printed("%.*f", 0, static_cast<double>(inValue));
    }
    // Tries each number of decimals in turn: 0.25f prints as "0", then "0.2", then "0.25", which
    // reads back. The smallest float is about 1.4e-45, so a float finds its text well before 64
    // decimals.
    for (int decimals = 0; decimals < 64; ++decimals)
    {
        std::string text = Printed("%.*f", decimals, static_cast<double>(inValue));
        if (ReadBack<Number>(text) == inValue)
        {
            return text;
        }
    }
    return Printed("%.*f", 64, static_cast<double>(inValue));
}

template <typename Number>
std::from_chars_result ParseWithC(const char* inFirst, const char* inLast, Number& outValue)
{
    // strtod's extras that from_chars refuses: leading space, a plus sign, hexadecimal ("0x10" reads as 0).
    std::string text(inFirst, inLast);
    // The copy also supplies the terminating zero that strtof and strtod need and the caller's
    // range need not have.
    text = text.substr(0, text.find_first_of("xX"));
    if (text.empty() || text[0] == '+' || std::isspace(static_cast<unsigned char>(text[0])))
    {
        return {inFirst, std::errc::invalid_argument};
    }
    char* end = nullptr;
    // The C functions set errno on a range error but never clear it, so an older ERANGE would
    // otherwise be taken for this call's.
    errno = 0;
    Number value = 0;
    if constexpr (sizeof(Number) == sizeof(float))
    {
        value = std::strtof(text.c_str(), &end);
    }
    else
    {
        value = std::strtod(text.c_str(), &end);
    }
    // An end pointer that has not moved means no number was read, as for "abc".
    if (end == text.c_str())
    {
        return {inFirst, std::errc::invalid_argument};
    }
    // Carries the end position from the copy over to the caller's text: for "12.5abc" it is
    // inFirst + 4.
    const char* stop = inFirst + (end - text.c_str());
    if (errno == ERANGE)
    {
        // outValue is left untouched, but the pointer still stands past the number, as with
        // std::from_chars.
        return {stop, std::errc::result_out_of_range};
    }
    outValue = value;
    return {stop, std::errc()};
}
} // namespace

std::string FloatText::CLibrary::Shortest(float inValue)
{
    return ShortestPrinted(inValue);
}
std::string FloatText::CLibrary::Shortest(double inValue)
{
    return ShortestPrinted(inValue);
}
std::string FloatText::CLibrary::General(double inValue, int inPrecision)
{
    return Printed("%.*g", inPrecision, inValue);
}
std::string FloatText::CLibrary::Fixed(double inValue, int inDecimals)
{
    return Printed("%.*f", inDecimals, inValue);
}
std::string FloatText::CLibrary::Fixed(float inValue)
{
    return ShortestFixed(inValue);
}
std::from_chars_result FloatText::CLibrary::Parse(const char* inFirst, const char* inLast, float& outValue)
{
    return ParseWithC(inFirst, inLast, outValue);
}
std::from_chars_result FloatText::CLibrary::Parse(const char* inFirst, const char* inLast, double& outValue)
{
    return ParseWithC(inFirst, inLast, outValue);
}

#ifdef SOLVENNE_FLOAT_CHARCONV
namespace
{
template <typename... Arguments> std::string ToChars(Arguments... inArguments)
{
    char text[512];
    const auto result = std::to_chars(text, text + sizeof text, inArguments...);
    // std::to_chars writes no terminating zero, so the length comes from the end pointer it
    // returns.
    return std::string(text, result.ptr);
}
} // namespace

std::string FloatText::Shortest(float inValue)
{
    return ToChars(inValue);
}
std::string FloatText::Shortest(double inValue)
{
    return ToChars(inValue);
}
std::string FloatText::General(double inValue, int inPrecision)
{
    return ToChars(inValue, std::chars_format::general, inPrecision);
}
std::string FloatText::Fixed(double inValue, int inDecimals)
{
    return ToChars(inValue, std::chars_format::fixed, inDecimals);
}
std::string FloatText::Fixed(float inValue)
{
    // With a format but no precision, std::to_chars picks the fewest decimals that read back
    // exactly.
    return ToChars(inValue, std::chars_format::fixed);
}
std::from_chars_result FloatText::Parse(const char* inFirst, const char* inLast, float& outValue)
{
    return std::from_chars(inFirst, inLast, outValue);
}
std::from_chars_result FloatText::Parse(const char* inFirst, const char* inLast, double& outValue)
{
    return std::from_chars(inFirst, inLast, outValue);
}
#else
std::string FloatText::Shortest(float inValue)
{
    return CLibrary::Shortest(inValue);
}
std::string FloatText::Shortest(double inValue)
{
    return CLibrary::Shortest(inValue);
}
std::string FloatText::General(double inValue, int inPrecision)
{
    return CLibrary::General(inValue, inPrecision);
}
std::string FloatText::Fixed(double inValue, int inDecimals)
{
    return CLibrary::Fixed(inValue, inDecimals);
}
std::string FloatText::Fixed(float inValue)
{
    return CLibrary::Fixed(inValue);
}
std::from_chars_result FloatText::Parse(const char* inFirst, const char* inLast, float& outValue)
{
    return CLibrary::Parse(inFirst, inLast, outValue);
}
std::from_chars_result FloatText::Parse(const char* inFirst, const char* inLast, double& outValue)
{
    return CLibrary::Parse(inFirst, inLast, outValue);
}
#endif
