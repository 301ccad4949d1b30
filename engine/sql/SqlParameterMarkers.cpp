/*
 * Rewrites a statement in one pass from left to right. Each turn of the loop looks at the
 * construct starting at the current position, finds its end and jumps there, so an @ inside a
 * literal, quoted name or comment is stepped over with its surroundings. Each replaced name adds
 * one '?' and one entry in Names, which keeps the two in the same order.
 */
#include "engine/sql/SqlParameterMarkers.h"

#include <cctype>

namespace
{
bool IsNameCharacter(char inCharacter)
{
    unsigned char value = static_cast<unsigned char>(inCharacter);
    // Bytes from 0x80 up are parts of UTF-8 characters; counting them keeps a non-ASCII name in
    // one piece.
    return std::isalnum(value) || value == '_' || value == '#' || value == '$' || value == '@' ||
           value >= 0x80;
}

// Index just after the construct that starts at inStart and ends with inClose (doubled inClose escapes it).
size_t SkipQuoted(std::string_view inSql, size_t inStart, char inClose)
{
    size_t position = inStart + 1;
    while (position < inSql.size())
    {
        if (inSql[position] == inClose)
        {
            // In 'it''s' the doubled quote is skipped as a pair and the last quote ends the
            // literal.
            if (position + 1 < inSql.size() && inSql[position + 1] == inClose)
            {
                position += 2;
                continue;
            }
            return position + 1;
        }
        ++position;
    }
    // An unclosed construct runs to the end of the text.
    return inSql.size();
}

size_t SkipComment(std::string_view inSql, size_t inStart)
{
    if (inSql[inStart] == '-')
    {
        size_t end = inSql.find('\n', inStart);
        return end == std::string_view::npos ? inSql.size() : end + 1;
    }
    size_t end = inSql.find("*/", inStart + 2);
    return end == std::string_view::npos ? inSql.size() : end + 2;
}
} // namespace

SqlParameterMarkers SqlParameterMarkers::FromNamed(std::string_view inSql)
{
    SqlParameterMarkers markers;
    size_t position = 0;
    while (position < inSql.size())
    {
        char current = inSql[position];
        char next = position + 1 < inSql.size() ? inSql[position + 1] : '\0';
        size_t end = position + 1;
        if (current == '\'')
        {
            end = SkipQuoted(inSql, position, '\'');
        }
        else if (current == '[')
        {
            end = SkipQuoted(inSql, position, ']');
        }
        else if (current == '"')
        {
            end = SkipQuoted(inSql, position, '"');
        }
        else if ((current == '-' && next == '-') || (current == '/' && next == '*'))
        {
            end = SkipComment(inSql, position);
        }
        else if (current == '@' && next == '@')
        {
            // '@' is itself a name character, so without this branch @@TRANCOUNT would be taken
            // for a parameter below.
            end = position + 2;
            while (end < inSql.size() && IsNameCharacter(inSql[end]))
            {
                ++end;
            }
        }
        else if (current == '@' && IsNameCharacter(next) &&
                 (position == 0 || !IsNameCharacter(inSql[position - 1])))
        {
            // "(@A, @A)" becomes "(?, ?)" with @A listed twice. An @ right after a name character,
            // as in a@b, stays text.
            while (end < inSql.size() && IsNameCharacter(inSql[end]))
            {
                ++end;
            }
            markers.Names.emplace_back(inSql.substr(position, end - position));
            markers.Text += '?';
            position = end;
            continue;
        }
        markers.Text.append(inSql.substr(position, end - position));
        position = end;
    }
    return markers;
}
