#include "JSONUtils.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace
{
// JSON has no infinity; a number this large reads back as one, as a 32-bit float.
constexpr const char* INFINITY_TEXT = "1e39";
constexpr const char* REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";

// The double rounded to a 32-bit float as IEEE arithmetic does, without the out-of-range conversion.
float ToFloat(double inValue)
{
    // FLT_MAX plus half its last step: from here on the value rounds to infinity.
    constexpr double overflow = 3.4028235677973366e38;
    if (std::fabs(inValue) >= overflow)
    {
        return inValue > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(inValue);
}

bool IsContinuation(std::string_view inText, std::size_t inIndex, unsigned char inLow = 0x80,
                    unsigned char inHigh = 0xBF)
{
    if (inIndex >= inText.size())
    {
        return false;
    }
    const auto byte = static_cast<unsigned char>(inText[inIndex]);
    return byte >= inLow && byte <= inHigh;
}

// The length of the well-formed UTF-8 sequence that starts at inIndex, or 0 when it is not one (overlong
// forms, surrogates and code points above U+10FFFF included).
std::size_t SequenceLength(std::string_view inText, std::size_t inIndex)
{
    const auto lead = static_cast<unsigned char>(inText[inIndex]);
    const std::size_t i = inIndex + 1;
    if (lead >= 0xC2 && lead <= 0xDF)
    {
        return IsContinuation(inText, i) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF)
    {
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return IsContinuation(inText, i, low, high) && IsContinuation(inText, i + 1) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4)
    {
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return IsContinuation(inText, i, low, high) && IsContinuation(inText, i + 1) &&
                       IsContinuation(inText, i + 2)
                   ? 4
                   : 0;
    }
    return 0;
}

void WriteEscaped(std::string& outText, unsigned char inByte)
{
    switch (inByte)
    {
    case '"':
        outText += "\\\"";
        return;
    case '\\':
        outText += "\\\\";
        return;
    case '\n':
        outText += "\\n";
        return;
    case '\r':
        outText += "\\r";
        return;
    case '\t':
        outText += "\\t";
        return;
    case '\b':
        outText += "\\b";
        return;
    case '\f':
        outText += "\\f";
        return;
    default:
        constexpr char digits[] = "0123456789abcdef";
        outText += "\\u00";
        outText += digits[inByte >> 4];
        outText += digits[inByte & 0x0F];
    }
}
} // namespace

std::string JSONUtils::Path::Text() const
{
    if (Parent == nullptr)
    {
        return "";
    }
    const std::string parent = Parent->Text();
    if (Member == nullptr)
    {
        return parent + "[" + std::to_string(Index) + "]";
    }
    return parent.empty() ? Member : parent + "." + Member;
}

void JSONUtils::NewLine(std::string& outText, bool inPretty, int inDepth)
{
    if (inPretty)
    {
        outText += '\n';
        outText.append(static_cast<std::size_t>(inDepth) * 4, ' ');
    }
}

void JSONUtils::WriteFloat(std::string& outText, float inValue)
{
    if (std::isnan(inValue))
    {
        outText += "null";
        return;
    }
    if (std::isinf(inValue))
    {
        outText += inValue > 0 ? "" : "-";
        outText += INFINITY_TEXT;
        return;
    }
    char text[32];
    char* end = std::to_chars(text, text + sizeof(text), inValue).ptr;
    // A reader takes the decimal as a double and rounds that to float; should the two roundings ever land one
    // step off, the float's exact value as a double serves instead.
    double readBack = 0.0;
    std::from_chars(text, end, readBack);
    if (ToFloat(readBack) != inValue)
    {
        end = std::to_chars(text, text + sizeof(text), static_cast<double>(inValue)).ptr;
    }
    const std::string_view written(text, static_cast<std::size_t>(end - text));
    outText += written;
    // Keeps whole numbers recognisable as floats (1.0, not 1) for whoever reads the files.
    if (written.find_first_of(".e") == std::string_view::npos)
    {
        outText += ".0";
    }
}

void JSONUtils::WriteString(std::string& outText, std::string_view inValue)
{
    outText += '"';
    std::size_t i = 0;
    while (i < inValue.size())
    {
        // Copies plain characters in runs.
        std::size_t run = i;
        while (run < inValue.size())
        {
            const auto byte = static_cast<unsigned char>(inValue[run]);
            if (byte < 0x20 || byte == '"' || byte == '\\' || byte >= 0x80)
            {
                break;
            }
            ++run;
        }
        outText.append(inValue.substr(i, run - i));
        i = run;
        if (i == inValue.size())
        {
            break;
        }
        const auto byte = static_cast<unsigned char>(inValue[i]);
        if (byte < 0x80)
        {
            WriteEscaped(outText, byte);
            ++i;
            continue;
        }
        const std::size_t length = SequenceLength(inValue, i);
        if (length == 0)
        {
            outText += REPLACEMENT_CHARACTER;
            ++i;
            continue;
        }
        outText.append(inValue.substr(i, length));
        i += length;
    }
    outText += '"';
}

float JSONUtils::ReadFloat(const Reader& inValue, const Path& inPath)
{
    if (inValue.is_null())
    {
        return std::numeric_limits<float>::quiet_NaN();
    }
    Expect(inValue.is_number(), inValue, "a number", inPath);
    return ToFloat(inValue.get<double>());
}

int JSONUtils::ReadInt(const Reader& inValue, const Path& inPath)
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

void JSONUtils::Expect(bool inOk, const Reader& inValue, const char* inWanted, const Path& inPath)
{
    if (inOk)
    {
        return;
    }
    constexpr std::size_t shownLength = 60;
    std::string shown = inValue.dump(-1, ' ', false, Reader::error_handler_t::replace);
    if (shown.size() > shownLength)
    {
        shown = shown.substr(0, shownLength) + "...";
    }
    const std::string where = inPath.Text();
    throw JSONShapeError((where.empty() ? std::string("the root") : where) + ": expected " + inWanted +
                         ", found " + inValue.type_name() + " " + shown);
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
