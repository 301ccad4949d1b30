/*
 * Joins strings and tidies their blanks, keeping no state between calls. RemoveWhiteSpaces runs
 * its helpers from the inside out: leading spaces, trailing spaces, then inner runs. Trim does not
 * use those helpers; it matches a wider table of byte sequences and leaves the inside of the text
 * alone.
 */
#include "StringUtils.h"

#include <array>
#include <string_view>

void StringUtils::AddNextLineToArray(std::vector<std::string>& inArray)
{
    for (std::string& element : inArray)
    {
        element += "\n";
    }
}

std::string StringUtils::CombineToString(const std::vector<std::string>& inArray)
{
    std::string result;
    for (const std::string& element : inArray)
    {
        result += element;
    }
    return result;
}

std::string StringUtils::RemoveWhiteSpaces(const std::optional<std::string>& inName)
{
    if (!inName)
    {
        return "NULL";
    }
    return Allow1WhitespaceBetweenChar(
        RemoveAllWhitespacesAfterLastChar(RemoveAllWhiteSpacesBefore1stChar(*inName)));
}

std::string StringUtils::RemoveAllWhiteSpacesBefore1stChar(const std::string& inName)
{
    if (inName.empty() || inName.front() != ' ')
    {
        return inName;
    }
    const auto first = inName.find_first_not_of(' ', 1);
    return first == std::string::npos ? std::string() : inName.substr(first);
}

std::string StringUtils::RemoveAllWhitespacesAfterLastChar(const std::string& inName)
{
    if (inName.empty() || inName.back() != ' ')
    {
        return inName;
    }
    const auto last = inName.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : inName.substr(0, last + 1);
}

std::string StringUtils::Allow1WhitespaceBetweenChar(const std::string& inName)
{
    // The ends are trimmed by now, so a run of two spaces inside needs at least four characters;
    // shorter text has nothing to fold.
    if (inName.size() <= 3)
    {
        return inName;
    }
    struct Run
    {
        std::size_t Start;
        std::size_t Count;
    };
    std::vector<Run> runs;
    for (std::size_t i = 1; i < inName.size();)
    {
        if (inName[i] != ' ')
        {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < inName.size() && inName[end] == ' ')
        {
            ++end;
        }
        if (end - i >= 2)
        {
            // Keeps the first space of the run and marks the rest: three spaces at index 1 give
            // Start 2 and Count 2.
            runs.push_back({i + 1, end - i - 1});
        }
        i = end;
    }
    std::string result = inName;
    std::size_t removed = 0;
    for (const Run& run : runs)
    {
        // Each Start was measured in inName, so it moves left by what is already erased: with runs
        // {2, 1} and {5, 1} the second erase is at 4.
        result.erase(run.Start - removed, run.Count);
        removed += run.Count;
    }
    return result;
}

namespace
{
// The last two take more than one byte in UTF-8, so the lookups below return a length and not just
// a yes or no.
constexpr std::array<std::string_view, 8> WHITE_SPACES = {" ", "\t", "\n", "\r", "\v", "\f", "\u00A0", "\u3000"};

// The length of the white space that starts at inOffset, 0 for none.
std::size_t WhiteSpaceAt(const std::string& inText, std::size_t inOffset)
{
    for (const std::string_view space : WHITE_SPACES)
    {
        // substr allows an offset equal to the size and gives an empty view, which is how Trim's
        // first loop ends on all-blank text.
        if (std::string_view(inText).substr(inOffset).starts_with(space))
        {
            return space.size();
        }
    }
    return 0;
}

// The mirror of WhiteSpaceAt: the length of the white space that ends just before inEnd, 0 for
// none.
std::size_t WhiteSpaceBefore(const std::string& inText, std::size_t inEnd)
{
    for (const std::string_view space : WHITE_SPACES)
    {
        if (std::string_view(inText).substr(0, inEnd).ends_with(space))
        {
            return space.size();
        }
    }
    return 0;
}
} // namespace

std::string StringUtils::Trim(const std::string& inText)
{
    std::size_t begin = 0;
    while (const std::size_t length = WhiteSpaceAt(inText, begin))
    {
        begin += length;
    }
    std::size_t end = inText.size();
    // For all-blank text begin has already reached the end, so this loop is skipped and the result
    // is empty.
    while (end > begin)
    {
        const std::size_t length = WhiteSpaceBefore(inText, end);
        if (length == 0)
        {
            break;
        }
        end -= length;
    }
    return inText.substr(begin, end - begin);
}
