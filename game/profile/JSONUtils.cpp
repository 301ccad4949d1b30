/*
 * Holds the parts of the JSON conversion that do not depend on a record type, and the recovery of
 * damaged text. The templates in the header walk a record's fields and call down to the write and
 * read functions here; a value that does not fit ends in Expect, which throws with the path to it.
 * Both Parse functions turn reader errors into the same exception type. The recovery functions
 * work on the raw text instead, because a damaged file cannot be parsed: a light scan finds where
 * values end, and ItemTexts and RepairedInterruptedAppend build on it.
 */
#include "JSONUtils.h"

#include "engine/core/JSONReader.h"
#include "engine/core/FloatText.h"
#include "engine/core/Utf8.h"

#include <charconv>
#include <cmath>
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

// A light scan of damaged text, enough to find where each value of a list ends; the values themselves are
// parsed properly afterwards. Every function returns npos when the text ends first.
std::size_t SkipSpace(std::string_view inText, std::size_t inAt)
{
    while (inAt < inText.size() &&
           (inText[inAt] == ' ' || inText[inAt] == '\n' || inText[inAt] == '\r' || inText[inAt] == '\t'))
    {
        ++inAt;
    }
    return inAt;
}

// A position at or past the end, npos included, is simply not the wanted character, so callers can
// pass on the result of a scan unchecked.
bool IsAt(std::string_view inText, std::size_t inAt, char inWanted)
{
    return inAt < inText.size() && inText[inAt] == inWanted;
}

// inAt is on the opening quote; the result is just past the closing one.
std::size_t StringEnd(std::string_view inText, std::size_t inAt)
{
    for (std::size_t i = inAt + 1; i < inText.size(); ++i)
    {
        if (inText[i] == '\\')
        {
            ++i;
        }
        else if (inText[i] == '"')
        {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

// Finds the position just past the value that starts at inAt, for strings, for arrays and objects,
// and for bare words and numbers. It only looks for the end: [1} passes as whole, since both kinds
// of bracket share one depth count.
std::size_t ValueEnd(std::string_view inText, std::size_t inAt)
{
    if (IsAt(inText, inAt, '"'))
    {
        return StringEnd(inText, inAt);
    }
    if (IsAt(inText, inAt, '[') || IsAt(inText, inAt, '{'))
    {
        int depth = 0;
        for (std::size_t i = inAt; i < inText.size(); ++i)
        {
            const char c = inText[i];
            if (c == '"')
            {
                // Strings are skipped whole, so that brackets inside them do not change the depth.
                i = StringEnd(inText, i);
                if (i == std::string_view::npos)
                {
                    return i;
                }
                // StringEnd points past the closing quote and the loop adds one more; without this
                // step the character after the string, perhaps the closing bracket, would be
                // missed.
                --i;
            }
            else if (c == '[' || c == '{')
            {
                ++depth;
            }
            else if ((c == ']' || c == '}') && --depth == 0)
            {
                return i + 1;
            }
        }
        return std::string_view::npos;
    }
    // A bare value counts as whole only when a delimiter follows. A text that stops after 12 may
    // have lost further digits, so it gives npos, as does a place with no value at all.
    const std::size_t end = inText.find_first_of(",]} \n\r\t", inAt);
    return end == inAt ? std::string_view::npos : end;
}
} // namespace

// Builds the path from the root down by recursion: the root gives an empty text, its member gives
// Items, the third element Items[2], and a member of that Items[2].Name. A node without a Member
// name is an array element.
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
        // Four spaces per level. LIST_OPENING, ITEM_SEPARATOR and LIST_END have this indentation
        // written out, so a change here must be made there too, or appending and repairing no
        // longer match the written text.
        outText.append(static_cast<std::size_t>(inDepth) * 4, ' ');
    }
}

void JSONUtils::WriteFloat(std::string& outText, float inValue)
{
    // NaN has no JSON number; ReadFloat turns the null back into NaN.
    if (std::isnan(inValue))
    {
        outText += "null";
        return;
    }
    if (std::isinf(inValue))
    {
        // Only the sign is added here; on reading, ToFloat finds the number beyond the float range
        // and returns the infinity of that sign.
        outText += inValue > 0 ? "" : "-";
        outText += INFINITY_TEXT;
        return;
    }
    std::string written = FloatText::Shortest(inValue);
    // A reader takes the decimal as a double and rounds that to float; should the two roundings ever land one
    // step off, the float's exact value as a double serves instead.
    double readBack = 0.0;
    FloatText::Parse(written.data(), written.data() + written.size(), readBack);
    if (ToFloat(readBack) != inValue)
    {
        written = FloatText::Shortest(static_cast<double>(inValue));
    }
    outText += written;
    // Keeps whole numbers recognisable as floats (1.0, not 1) for whoever reads the files.
    if (written.find_first_of(".e") == std::string_view::npos)
    {
        // A text with an exponent, such as 1e+20, is left alone, since .0 after the exponent would
        // not be a number.
        outText += ".0";
    }
}

// Alternates between copying a run of plain ASCII and handling the one character that ended it: an
// escape, a UTF-8 sequence copied whole, or a bad byte.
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
        const std::size_t length = Utf8::SequenceLength(inValue, i);
        if (length == 0)
        {
            // Only one byte is replaced before the scan goes on, so valid text right after a bad
            // byte is kept.
            outText += REPLACEMENT_CHARACTER;
            ++i;
            continue;
        }
        outText.append(inValue.substr(i, length));
        i += length;
    }
    outText += '"';
}

float JSONUtils::ReadFloat(Reader inValue, const Path& inPath)
{
    if (inValue.is_null())
    {
        return std::numeric_limits<float>::quiet_NaN();
    }
    // Must come before value_unsafe, which does not check the type itself.
    Expect(JSONDocument::IsNumber(inValue), inValue, "a number", inPath);
    return ToFloat(inValue.get_double().value_unsafe());
}

int JSONUtils::ReadInt(Reader inValue, const Path& inPath)
{
    // Two checks, so that the message tells a value that is no integer from one that does not fit
    // 32 bits. Expect throws on failure, so the optional holds a value when it is dereferenced.
    Expect(JSONDocument::IsInteger(inValue), inValue, "an integer", inPath);
    const std::optional<int> value = JSONDocument::ToInt32(inValue);
    Expect(value.has_value(), inValue, "a 32-bit integer", inPath);
    return *value;
}

void JSONUtils::Expect(bool inOk, Reader inValue, const char* inWanted, const Path& inPath)
{
    if (inOk)
    {
        return;
    }
    // The path is put together only here, so values that fit cost no text building. The root has
    // an empty path and is named in words.
    const std::string where = inPath.Text();
    throw JSONShapeError((where.empty() ? std::string("the root") : where) + ": expected " + inWanted +
                         ", found " + JSONDocument::TypeName(inValue) + " " + JSONDocument::Excerpt(inValue));
}

JSONDocument JSONUtils::Parse(std::string_view inJSON)
{
    try
    {
        return JSONDocument::Parse(inJSON);
    }
    catch (const JSONReadError& error)
    {
        // Callers such as ReadableItems catch only JSONShapeError, so a reader error must not get
        // past this point under its own type.
        throw JSONShapeError(std::string("not JSON: ") + error.what());
    }
}

JSONUtils::Reader JSONUtils::Parse(std::string_view inJSON, JSONParser& ioParser, bool inPadded)
{
    try
    {
        return ioParser.Parse(inJSON, inPadded);
    }
    catch (const JSONReadError& error)
    {
        throw JSONShapeError(std::string("not JSON: ") + error.what());
    }
}

namespace
{
// The code unit of a "\uXXXX" escape at inAt (on the backslash), or none.
std::optional<unsigned> EscapedUnit(std::string_view inText, std::size_t inAt)
{
    // The length is checked first, so inAt may lie past the end; the caller relies on this when it
    // looks for a second escape six characters on.
    if (inAt + 6 > inText.size() || inText[inAt] != '\\' || inText[inAt + 1] != 'u')
    {
        return std::nullopt;
    }
    unsigned unit = 0;
    const auto [end, error] = std::from_chars(inText.data() + inAt + 2, inText.data() + inAt + 6, unit, 16);
    if (error != std::errc{} || end != inText.data() + inAt + 6)
    {
        return std::nullopt;
    }
    return unit;
}

// No escape at all counts as neither half of a pair, so the result of EscapedUnit can be passed in
// directly.
bool IsHighSurrogate(std::optional<unsigned> inUnit)
{
    return inUnit && *inUnit >= 0xD800 && *inUnit <= 0xDBFF;
}

bool IsLowSurrogate(std::optional<unsigned> inUnit)
{
    return inUnit && *inUnit >= 0xDC00 && *inUnit <= 0xDFFF;
}
} // namespace

std::optional<std::string> JSONUtils::WithBadTextReplaced(std::string_view inJSON)
{
    std::string text;
    text.reserve(inJSON.size());
    bool replaced = false;
    bool inString = false;
    std::size_t i = 0;
    while (i < inJSON.size())
    {
        const auto byte = static_cast<unsigned char>(inJSON[i]);
        if (byte >= 0x80)
        {
            // Bytes from 0x80 up are checked inside and outside strings alike.
            const std::size_t length = Utf8::SequenceLength(inJSON, i);
            if (length == 0)
            {
                text += REPLACEMENT_CHARACTER;
                replaced = true;
                ++i;
                continue;
            }
            text.append(inJSON.substr(i, length));
            i += length;
            continue;
        }
        if (byte == '"')
        {
            // Only an unescaped quote gets here, because escapes inside a string are consumed
            // whole below.
            inString = !inString;
        }
        else if (inString && byte == '\\')
        {
            const std::optional<unsigned> unit = EscapedUnit(inJSON, i);
            if (IsHighSurrogate(unit) && IsLowSurrogate(EscapedUnit(inJSON, i + 6)))
            {
                text.append(inJSON.substr(i, 12));
                i += 12;
                continue;
            }
            if (IsHighSurrogate(unit) || IsLowSurrogate(unit))
            {
                text += "\\ufffd";
                replaced = true;
                i += 6;
                continue;
            }
            // Any other escape: both characters, so that an escaped quote does not end the string.
            text.append(inJSON.substr(i, std::min<std::size_t>(2, inJSON.size() - i)));
            i += 2;
            continue;
        }
        text += static_cast<char>(byte);
        ++i;
    }
    if (!replaced)
    {
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> JSONUtils::RepairedInterruptedAppend(std::string_view inJSON)
{
    const std::vector<std::string_view> items = ItemTexts(inJSON);
    // Requires at least one whole item and the exact opening that ToJSON writes, so a list laid
    // out differently is not repaired.
    if (items.empty() || !inJSON.starts_with(LIST_OPENING))
    {
        return std::nullopt;
    }
    // The items are views into inJSON, which is why their pointers give the offset where the last
    // whole item ends.
    const std::size_t wholeEnd =
        static_cast<std::size_t>(items.back().data() + items.back().size() - inJSON.data());
    const std::string_view rest = inJSON.substr(wholeEnd);
    // The list ends as it should, so there is nothing to repair.
    if (rest == LIST_END)
    {
        return std::nullopt;
    }
    // What an append leaves when it stops part way: the start of the end (the item was whole), the separator
    // and an item cut short, or the first bytes of the separator over the old end.
    std::string opening(ITEM_SEPARATOR);
    opening += '{';
    // The rest may also be empty, when the text stops right after a whole item. In the last case
    // the scan starts at the opening brace, and npos shows that the added item was cut short.
    bool interrupted =
        LIST_END.starts_with(rest) || std::string_view(opening).starts_with(rest) ||
        (rest.starts_with(opening) && ValueEnd(rest, opening.size() - 1) == std::string_view::npos);
    // Covers a separator written over the old end while the remainder of that end is still in
    // place. After one byte the rest is a comma followed by LIST_END without its first character.
    // Once all of LIST_END is overwritten, the test for the start of the opening above applies.
    for (std::size_t written = 1; !interrupted && written < LIST_END.size(); ++written)
    {
        interrupted = rest == std::string(opening.substr(0, written)) + std::string(LIST_END.substr(written));
    }
    if (!interrupted)
    {
        return std::nullopt;
    }
    // Whole items are kept byte for byte; with two whole items and half of a third, the result is
    // a list of two.
    std::string repaired(inJSON.substr(0, wholeEnd));
    repaired += LIST_END;
    return repaired;
}

// Walks the root's members up to "Items" and then collects its values. The results are views, so
// the text behind inJSON must outlive them. They are only delimited, not checked; ReadableItems
// parses each one.
std::vector<std::string_view> JSONUtils::ItemTexts(std::string_view inJSON)
{
    constexpr std::string_view itemsKey = "\"Items\"";
    constexpr std::size_t none = std::string_view::npos;
    std::size_t at = SkipSpace(inJSON, 0);
    if (!IsAt(inJSON, at, '{'))
    {
        return {};
    }
    ++at;
    for (;;)
    {
        at = SkipSpace(inJSON, at);
        if (!IsAt(inJSON, at, '"'))
        {
            return {};
        }
        const std::size_t keyEnd = StringEnd(inJSON, at);
        if (keyEnd == none)
        {
            return {};
        }
        // Compared with its quotes and without decoding escapes.
        const bool isItems = inJSON.substr(at, keyEnd - at) == itemsKey;
        at = SkipSpace(inJSON, keyEnd);
        if (!IsAt(inJSON, at, ':'))
        {
            return {};
        }
        at = SkipSpace(inJSON, at + 1);
        if (isItems)
        {
            break;
        }
        const std::size_t valueEnd = ValueEnd(inJSON, at);
        at = valueEnd == none ? none : SkipSpace(inJSON, valueEnd);
        // Without a comma the object has ended or the value before it was cut off, so "Items"
        // cannot be reached.
        if (!IsAt(inJSON, at, ','))
        {
            return {};
        }
        ++at;
    }
    if (!IsAt(inJSON, at, '['))
    {
        return {};
    }
    std::vector<std::string_view> items;
    ++at;
    for (;;)
    {
        at = SkipSpace(inJSON, at);
        // A closing bracket and a cut-off value both end the list here, and the items found so far
        // are returned.
        const std::size_t end = at < inJSON.size() && inJSON[at] != ']' ? ValueEnd(inJSON, at) : none;
        if (end == none)
        {
            return items;
        }
        items.push_back(inJSON.substr(at, end - at));
        at = SkipSpace(inJSON, end);
        // Anything but a comma after an item ends the collection; the item before it has already
        // been kept.
        if (!IsAt(inJSON, at, ','))
        {
            return items;
        }
        ++at;
    }
}
