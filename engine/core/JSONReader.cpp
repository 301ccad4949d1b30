#include "JSONReader.h"

#include <cstdint>
#include <limits>

namespace
{
constexpr const char* CUT_MARK = "...";

// Cuts to at most inLength bytes without splitting a UTF-8 sequence; true when anything was cut.
bool CutText(std::string& ioText, std::size_t inLength)
{
    if (ioText.size() <= inLength)
    {
        return false;
    }
    std::size_t end = inLength;
    while (end > 0 && (static_cast<unsigned char>(ioText[end]) & 0xC0) == 0x80)
    {
        --end;
    }
    ioText.resize(end);
    return true;
}

std::string Shortened(std::string inText)
{
    return JSONReader::Shortened(std::move(inText));
}

// Counts brackets outside strings. Up to the point where a parser stops, the text is valid JSON, so this
// count is the depth of what the parser would build.
void CheckDepth(std::string_view inText)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < inText.size(); ++i)
    {
        const char c = inText[i];
        if (inString)
        {
            if (c == '\\')
            {
                ++i;
            }
            else if (c == '"')
            {
                inString = false;
            }
            continue;
        }
        if (c == '"')
        {
            inString = true;
        }
        else if (c == '[' || c == '{')
        {
            if (++depth > JSONReader::MAX_DEPTH)
            {
                throw JSONReadError("nested deeper than " + std::to_string(JSONReader::MAX_DEPTH) +
                                    " levels at byte " + std::to_string(i + 1));
            }
        }
        else if ((c == ']' || c == '}') && depth > 0)
        {
            --depth;
        }
    }
}

// Cuts the token quoted after inMarker (up to the last quote, or the one before inAfter) short: the parser
// quotes whole tokens, which can be a long string or number.
void ShortenQuotedToken(std::string& ioDetail, const std::string& inMarker, const std::string& inAfter)
{
    const std::size_t start = ioDetail.find(inMarker);
    if (start == std::string::npos)
    {
        return;
    }
    const std::size_t tokenStart = start + inMarker.size();
    std::size_t tokenEnd = ioDetail.rfind(inAfter);
    if (tokenEnd == std::string::npos || tokenEnd < tokenStart)
    {
        tokenEnd = ioDetail.rfind('\'');
    }
    if (tokenEnd != std::string::npos && tokenEnd >= tokenStart)
    {
        ioDetail.replace(tokenStart, tokenEnd - tokenStart,
                         Shortened(ioDetail.substr(tokenStart, tokenEnd - tokenStart)));
    }
}

// "syntax error at byte N ..." with the parser's explanation.
std::string ParseProblem(const nlohmann::json::parse_error& inError)
{
    std::string detail = inError.what();
    const std::string placeEnd = ": ";
    const std::size_t column = detail.find("column ");
    if (column != std::string::npos && detail.find(placeEnd, column) != std::string::npos)
    {
        detail.erase(0, detail.find(placeEnd, column) + placeEnd.size());
    }
    ShortenQuotedToken(detail, "last read: '", "'; expected");
    const std::string place = "syntax error at byte " + std::to_string(inError.byte);
    const std::string redundant = "syntax error while ";
    if (detail.starts_with(redundant))
    {
        return place + " while " + detail.substr(redundant.size());
    }
    return place + ": " + detail;
}

// Other refusals of the parser, a number too large for a double ("number overflow parsing '1e400'") above
// all.
std::string OtherProblem(const nlohmann::json::exception& inError)
{
    std::string detail = inError.what();
    const std::string tagEnd = "] ";
    if (detail.starts_with("[json.exception.") && detail.find(tagEnd) != std::string::npos)
    {
        detail.erase(0, detail.find(tagEnd) + tagEnd.size());
    }
    ShortenQuotedToken(detail, "'", "'");
    return detail;
}

void AppendString(std::string& outText, const std::string& inValue, std::size_t inLimit)
{
    std::string start = inValue;
    CutText(start, inLimit);
    outText += nlohmann::json(start).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Writes the value until the text reaches inLimit; each level adds a character before going deeper, so the
// recursion is bounded by the limit too.
void AppendExcerpt(std::string& outText, const nlohmann::json& inValue, std::size_t inLimit)
{
    if (outText.size() > inLimit)
    {
        return;
    }
    if (inValue.is_object() || inValue.is_array())
    {
        const bool isObject = inValue.is_object();
        outText += isObject ? '{' : '[';
        bool first = true;
        for (auto member = inValue.begin(); member != inValue.end() && outText.size() <= inLimit; ++member)
        {
            outText += first ? "" : ",";
            first = false;
            if (isObject)
            {
                AppendString(outText, member.key(), inLimit);
                outText += ':';
            }
            AppendExcerpt(outText, *member, inLimit);
        }
        outText += isObject ? '}' : ']';
    }
    else if (inValue.is_string())
    {
        AppendString(outText, inValue.get_ref<const std::string&>(), inLimit);
    }
    else
    {
        outText += inValue.dump();
    }
}
} // namespace

nlohmann::json JSONReader::Parse(std::string_view inText)
{
    CheckDepth(inText);
    try
    {
        return nlohmann::json::parse(inText);
    }
    catch (const nlohmann::json::parse_error& error)
    {
        throw JSONReadError(ParseProblem(error));
    }
    catch (const nlohmann::json::exception& error)
    {
        throw JSONReadError(OtherProblem(error));
    }
}

std::string JSONReader::Shortened(std::string inText)
{
    if (CutText(inText, EXCERPT_LENGTH))
    {
        inText += CUT_MARK;
    }
    return inText;
}

std::string JSONReader::Excerpt(const nlohmann::json& inValue)
{
    std::string text;
    AppendExcerpt(text, inValue, EXCERPT_LENGTH);
    return Shortened(std::move(text));
}

std::optional<int> JSONReader::ToInt32(const nlohmann::json& inValue)
{
    if (inValue.is_number_unsigned())
    {
        const auto value = inValue.get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        {
            return static_cast<int>(value);
        }
        return std::nullopt;
    }
    if (inValue.is_number_integer())
    {
        const auto value = inValue.get<std::int64_t>();
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
        {
            return static_cast<int>(value);
        }
    }
    return std::nullopt;
}
