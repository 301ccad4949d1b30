/*
 * Turns T-SQL text into a flat list of tokens in one pass from left to right. Run looks at the
 * character under _position and picks a reader for it; the reader moves _position past what it
 * consumes and pushes its token, while white space and comments leave none. Text that fits no
 * rule, or that stops in the middle of a token, raises a SqlError with its number and severity.
 * The list is handed over only at the end, so a caller gets either the tokens of the whole text or
 * an error.
 */
#include "SqlLexer.h"

#include "SqlError.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace
{
// Bytes from 0x80 up count as letters, which keeps a UTF-8 name in one word without decoding it.
// '@' is left out here, so that a variable goes to VariableName.
bool IsWordStart(char inCharacter)
{
    // The character functions of the C library are undefined for negative values, which a plain
    // char may hold.
    unsigned char value = static_cast<unsigned char>(inCharacter);
    return std::isalpha(value) || value == '_' || value == '#' || value >= 0x80;
}

// Digits, '$' and '@' may continue a word but not open it: "a@1" is one word, while "1a" is
// refused by NumberLiteral.
bool IsWordPart(char inCharacter)
{
    unsigned char value = static_cast<unsigned char>(inCharacter);
    return IsWordStart(inCharacter) || std::isdigit(value) || value == '$' || value == '@';
}

// Gives 0 to 15, or -1 for a character that is no hex digit; BinaryLiteral finds the end of a
// literal by that -1. For 'F', the lower-case 'f' gives 5 + 10 = 15.
int HexDigit(char inCharacter)
{
    if (inCharacter >= '0' && inCharacter <= '9')
    {
        return inCharacter - '0';
    }
    char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(inCharacter)));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// Good for one pass, since Run moves the token list out. The text is held as a view, so the
// caller's characters must stay alive until Run returns.
class Scanner
{
public:
    explicit Scanner(std::string_view inSql) : _sql(inSql) {}

    // The order of the branches matters. Comments come before symbols, because '-' and '/' are
    // symbols too; N'...' comes before words, because N can start a word; 0x comes before numbers,
    // because 0 is a digit.
    std::vector<SqlToken> Run()
    {
        while (_position < _sql.size())
        {
            char current = _sql[_position];
            if (std::isspace(static_cast<unsigned char>(current)))
            {
                ++_position;
            }
            else if (StartsWith("--"))
            {
                SkipLineComment();
            }
            else if (StartsWith("/*"))
            {
                SkipBlockComment();
            }
            else if ((current == 'N' || current == 'n') && Peek(1) == '\'')
            {
                // Steps over the N, because Quoted expects the opening quote under _position.
                ++_position;
                Quoted('\'', '\'', eSqlToken::String, true);
            }
            else if (current == '\'')
            {
                Quoted('\'', '\'', eSqlToken::String, false);
            }
            else if (current == '[')
            {
                Quoted('[', ']', eSqlToken::QuotedName, false);
            }
            else if (current == '"')
            {
                Quoted('"', '"', eSqlToken::QuotedName, false);
            }
            else if (current == '0' && (Peek(1) == 'x' || Peek(1) == 'X'))
            {
                BinaryLiteral();
            }
            else if (std::isdigit(static_cast<unsigned char>(current)) ||
                     (current == '.' && std::isdigit(static_cast<unsigned char>(Peek(1)))))
            {
                NumberLiteral();
            }
            else if (current == '@')
            {
                VariableName();
            }
            else if (IsWordStart(current))
            {
                Push(eSqlToken::Word, Word(_position));
            }
            else
            {
                SymbolToken();
            }
        }
        return std::move(_tokens);
    }

private:
    // Past the end it answers with a zero character, which matches none of the characters tested
    // for, so looking ahead needs no bounds check.
    char Peek(size_t inAhead) const
    {
        return _position + inAhead < _sql.size() ? _sql[_position + inAhead] : '\0';
    }
    bool StartsWith(std::string_view inText) const { return _sql.substr(_position).starts_with(inText); }

    void Push(eSqlToken inKind, std::string inText, bool inNational = false)
    {
        _tokens.push_back(SqlToken{inKind, std::move(inText), inNational});
    }

    // Reads from inStart, which may lie ahead of _position, and leaves _position behind the word.
    // The result is empty when no word character stands at inStart; VariableName relies on that.
    std::string Word(size_t inStart)
    {
        size_t end = inStart;
        while (end < _sql.size() && IsWordPart(_sql[end]))
        {
            ++end;
        }
        _position = end;
        return std::string(_sql.substr(inStart, end - inStart));
    }

    // The line break goes with the comment. A comment on the last line may lack one and then ends
    // with the text.
    void SkipLineComment()
    {
        size_t end = _sql.find('\n', _position);
        _position = end == std::string_view::npos ? _sql.size() : end + 1;
    }

    void SkipBlockComment()
    {
        int depth = 0;
        while (_position < _sql.size())
        {
            if (StartsWith("/*"))
            {
                ++depth;
                _position += 2;
            }
            else if (StartsWith("*/"))
            {
                _position += 2;
                if (--depth == 0)
                {
                    return;
                }
            }
            else
            {
                ++_position;
            }
        }
        throw SqlError(113, 15, "Missing end comment mark '*/'.");
    }

    // A doubled closing character stands for itself.
    void Quoted(char inOpen, char inClose, eSqlToken inKind, bool inNational)
    {
        // Skips the opening character; start is kept only so that an error can quote how the
        // unclosed text begins.
        size_t start = ++_position;
        std::string text;
        while (true)
        {
            if (_position >= _sql.size())
            {
                // At most 40 bytes are quoted, because an unclosed literal runs to the end of the
                // text.
                std::string begin(_sql.substr(start, 40));
                if (inKind == eSqlToken::String)
                {
                    throw SqlError(105, 15,
                                   "Unclosed quotation mark after the character string '" + begin + "'.");
                }
                throw SqlError(1038, 15,
                               std::string("Unclosed identifier beginning with ") + inOpen + begin + ".");
            }
            char current = _sql[_position++];
            if (current == inClose)
            {
                // In 'it''s' the first of the two inner quotes sees another behind it, so one
                // quote is stored and reading goes on, giving it's. In the same way [a]]b] gives
                // a]b. A closing character without a twin ends the token.
                if (_position < _sql.size() && _sql[_position] == inClose)
                {
                    text.push_back(inClose);
                    ++_position;
                    continue;
                }
                break;
            }
            text.push_back(current);
        }
        Push(inKind, std::move(text), inNational);
    }

    // Takes hex digits up to the first other character and packs them into bytes. A bare 0x gives
    // an empty token.
    void BinaryLiteral()
    {
        _position += 2;
        std::string digits;
        while (_position < _sql.size() && HexDigit(_sql[_position]) >= 0)
        {
            digits.push_back(_sql[_position++]);
        }
        // An odd count is padded on the left: 0xABC is read as 0ABC and gives the bytes 0x0A and
        // 0xBC. The loop below relies on an even count when it reads digits[i + 1].
        if (digits.size() % 2 != 0)
        {
            digits.insert(digits.begin(), '0');
        }
        std::string bytes;
        for (size_t i = 0; i < digits.size(); i += 2)
        {
            bytes.push_back(static_cast<char>(HexDigit(digits[i]) * 16 + HexDigit(digits[i + 1])));
        }
        Push(eSqlToken::Binary, std::move(bytes));
    }

    // Reads digits, an optional fraction and an optional exponent, and keeps them as spelled. A
    // leading sign is not part of the number; it arrives as a symbol of its own.
    void NumberLiteral()
    {
        size_t start = _position;
        auto digits = [&]
        {
            while (_position < _sql.size() && std::isdigit(static_cast<unsigned char>(_sql[_position])))
            {
                ++_position;
            }
        };
        digits();
        if (Peek(0) == '.')
        {
            ++_position;
            digits();
        }
        // An 'e' belongs to the number only if a digit follows it, directly or after a sign.
        // Otherwise it stays unread and the check below refuses it as a word stuck to the number,
        // as in "1e".
        if ((Peek(0) == 'e' || Peek(0) == 'E') &&
            (std::isdigit(static_cast<unsigned char>(Peek(1))) ||
             ((Peek(1) == '+' || Peek(1) == '-') && std::isdigit(static_cast<unsigned char>(Peek(2))))))
        {
            // Skips the 'e' and the sign or first digit behind it, both of which were just
            // checked; digits() takes what is left.
            _position += 2;
            digits();
        }
        // Refuses "12abc" instead of splitting it into a number and a word.
        if (_position < _sql.size() && IsWordStart(_sql[_position]))
        {
            throw SqlError(102, 15, "Incorrect syntax near '" + std::string(_sql.substr(start, 20)) + "'.");
        }
        std::string text(_sql.substr(start, _position - start));
        CheckRange(text);
        Push(eSqlToken::Number, std::move(text));
    }

    // A literal must fit a FLOAT (with an exponent) or a DECIMAL of at most 38 digits (without one).
    static void CheckRange(const std::string& inText)
    {
        if (inText.find_first_of("eE") != std::string::npos)
        {
            // Only a value too large for a double is refused; one too small is accepted.
            if (std::isinf(std::strtod(inText.c_str(), nullptr)))
            {
                throw SqlError(168, 15,
                               "The floating point value '" + inText +
                                   "' is out of the range of computer representation (8 bytes).");
            }
            return;
        }
        size_t point = inText.find('.');
        std::string_view whole = std::string_view(inText).substr(0, point);
        // For a whole part that is all zeros or empty, the search finds nothing and returns the
        // largest size_t, so the minimum brings it back to the length of that part.
        size_t leadingZeros = std::min(whole.find_first_not_of('0'), whole.size());
        // Leading zeros and the point don't count as digits, but zeros at the end do: "007.50" has
        // 6 characters, less 2 zeros and 1 point, which makes 3.
        size_t digits = inText.size() - leadingZeros - (point == std::string::npos ? 0 : 1);
        if (digits > 38)
        {
            throw SqlError(1007, 15,
                           "The number '" + inText +
                               "' is out of the range for numeric representation (maximum precision 38).");
        }
    }

    // The "@" or "@@" stays in the token's text, because the translator looks values up by names
    // that include it.
    void VariableName()
    {
        bool system = Peek(1) == '@';
        size_t start = _position + (system ? 2 : 1);
        std::string name = Word(start);
        if (name.empty())
        {
            throw SqlError(102, 15, "Incorrect syntax near '@'.");
        }
        Push(system ? eSqlToken::SystemVariable : eSqlToken::Variable, (system ? "@@" : "@") + name);
    }

    // The symbols of two characters are tried first; otherwise "<=" would fall apart into "<" and
    // "=".
    void SymbolToken()
    {
        static constexpr std::string_view TWO_CHARACTER[] = {"<=", ">=", "<>", "!=", "!<", "!>"};
        for (std::string_view symbol : TWO_CHARACTER)
        {
            if (StartsWith(symbol))
            {
                _position += 2;
                Push(eSqlToken::Symbol, std::string(symbol));
                return;
            }
        }
        char current = _sql[_position];
        // Characters outside this list, such as ':' or '?', are refused here, so a client can't
        // bring a parameter marker of its own into the translated SQL.
        if (std::string_view("(),.;=<>+-*/%&|^~").find(current) == std::string_view::npos)
        {
            throw SqlError(102, 15, std::string("Incorrect syntax near '") + current + "'.");
        }
        ++_position;
        Push(eSqlToken::Symbol, std::string(1, current));
    }

    std::string_view _sql;
    size_t _position = 0;
    std::vector<SqlToken> _tokens;
};
} // namespace

std::vector<SqlToken> SqlLexer::Tokenize(std::string_view inSql)
{
    return Scanner(inSql).Run();
}
