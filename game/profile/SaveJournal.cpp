/*
 * Converts a list of save steps to one text and back. Between a fixed header and footer, each step
 * is a line with its kind followed by two blocks, "file" and "text", each stating its length in
 * bytes. Read walks the same layout with one moving position and gives up on the first part that
 * doesn't fit, so a text cut off before its footer yields no steps at all. Only kind, file name
 * and text survive the trip; the functions of a step do not.
 */
#include "SaveJournal.h"

#include <charconv>

namespace
{
constexpr std::string_view HEADER = "Solvenne save journal 1\n";
constexpr std::string_view FOOTER = "end\n";

void AppendLength(std::string& outText, std::string_view inLabel, const std::string& inValue)
{
    outText.append(inLabel).append(" ").append(std::to_string(inValue.size())).append("\n");
    outText.append(inValue).append("\n");
}

// Reads "<label> <length>\n<bytes>\n" at ioAt.
std::optional<std::string> ReadLength(std::string_view inText, std::size_t& ioAt, std::string_view inLabel)
{
    // ioAt moves only on success. For "file 6\n/a.txt\n" the number starts at 5, the line ends at
    // 6, the closing newline is at 13 and ioAt advances by 14.
    const std::string_view rest = inText.substr(ioAt);
    if (!rest.starts_with(std::string(inLabel) + " "))
    {
        return std::nullopt;
    }
    const std::size_t numberAt = inLabel.size() + 1;
    const std::size_t lineEnd = rest.find('\n', numberAt);
    std::size_t length = 0;
    if (lineEnd == std::string_view::npos ||
        std::from_chars(rest.data() + numberAt, rest.data() + lineEnd, length).ptr != rest.data() + lineEnd ||
        rest.size() < lineEnd + 1 + length + 1 || rest[lineEnd + 1 + length] != '\n')
    {
        return std::nullopt;
    }
    ioAt += lineEnd + 1 + length + 1;
    return std::string(rest.substr(lineEnd + 1, length));
}
} // namespace

// Writes step.Text as it stands and never calls MakeText, so the text of a Replace must be made
// before this.
std::string SaveJournal::Text(const std::vector<SaveStep>& inSteps)
{
    std::string text(HEADER);
    for (const SaveStep& step : inSteps)
    {
        const char* kind = step.Kind == SaveStep::eKind::Append    ? "append"
                           : step.Kind == SaveStep::eKind::Replace ? "replace"
                                                                   : "delete";
        text.append(kind).append("\n");
        AppendLength(text, "file", step.FileName);
        AppendLength(text, "text", step.Text);
    }
    return text.append(FOOTER);
}

std::optional<std::vector<SaveStep>> SaveJournal::Read(std::string_view inText)
{
    if (!inText.starts_with(HEADER) || !inText.ends_with(FOOTER))
    {
        return std::nullopt;
    }
    std::vector<SaveStep> steps;
    std::size_t at = HEADER.size();
    while (at < inText.size() - FOOTER.size())
    {
        // The footer ends in a newline, so one is found from any position the loop allows.
        const std::size_t lineEnd = inText.find('\n', at);
        const std::string_view kind = inText.substr(at, lineEnd - at);
        at = lineEnd + 1;
        std::optional<std::string> file = ReadLength(inText, at, "file");
        std::optional<std::string> text = ReadLength(inText, at, "text");
        if (!file || !text)
        {
            return std::nullopt;
        }
        if (kind == "append")
        {
            steps.push_back(SaveStep::Append(*file, *text, {}));
        }
        else if (kind == "replace")
        {
            // The factory takes no text, so it is set afterwards; MakeText stays empty.
            steps.push_back(SaveStep::Replace(*file, {}));
            steps.back().Text = *text;
        }
        else if (kind == "delete")
        {
            // A delete carries a text block as well, which is read to move past it and then
            // dropped.
            steps.push_back(SaveStep::Delete(*file));
        }
        else
        {
            return std::nullopt;
        }
    }
    return steps;
}
