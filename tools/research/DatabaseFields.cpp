/*
 * Reads plain values out of database cells. A cell of another type raises no error but gives a
 * fallback: empty text, NaN or 0, so a caller cannot tell a mismatch from a cell that holds that
 * value.
 */
#include "DatabaseFields.h"

#include <variant>

std::string DatabaseFields::TextOf(const SqlCell& inCell)
{
    const std::string* text = std::get_if<std::string>(&inCell.Get());
    return text ? *text : std::string();
}

float DatabaseFields::FloatOf(const SqlCell& inCell)
{
    return std::visit(
        [](const auto& inValue) -> float
        {
            using Value = std::decay_t<decltype(inValue)>;
            // Booleans are not in this list, so they become NaN here although IntOf reads them as
            // 1 or 0.
            if constexpr (std::is_same_v<Value, float> || std::is_same_v<Value, double> ||
                          std::is_same_v<Value, int64_t>)
            {
                return static_cast<float>(inValue);
            }
            return std::numeric_limits<float>::quiet_NaN();
        },
        inCell.Get());
}

int64_t DatabaseFields::IntOf(const SqlCell& inCell)
{
    if (const bool* flag = std::get_if<bool>(&inCell.Get()))
    {
        return *flag ? 1 : 0;
    }
    // A float or double cell is not truncated to an integer; it gives 0.
    const int64_t* value = std::get_if<int64_t>(&inCell.Get());
    return value ? *value : 0;
}

std::vector<std::string> DatabaseFields::WordsOf(const SqlCell& inCell)
{
    const std::string text = TextOf(inCell);
    std::vector<std::string> words;
    // Without this return the loop would make one empty word out of empty text.
    if (text.empty())
    {
        return words;
    }
    for (size_t start = 0;;)
    {
        const size_t end = text.find(WORD_SEPARATOR, start);
        // On the last word end is npos, and substr cuts the oversized length at the end of the
        // text. Adjacent separators yield an empty word, which is kept.
        words.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
        {
            return words;
        }
        start = end + WORD_SEPARATOR.size();
    }
}
