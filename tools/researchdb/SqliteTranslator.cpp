/*
 * Rewrites the tokens of one statement into SQL text for SQLite and a list of bound values. Run
 * calls Next until the tokens are used up; Next chooses by kind of token, and its helpers move
 * _position, append text through Emit and add values through Bind. TOP is held back in _limit,
 * because SQLite wants the row limit at the end. The grammar is not checked as a whole: what needs
 * no rewriting passes through, and SQLite judges the result.
 */
#include "SqliteTranslator.h"

#include "AsciiText.h"
#include "ResearchSchema.h"
#include "SqlError.h"
#include "TextCodec.h"
#include "TextCollation.h"
#include "WholeNumber.h"

#include <optional>
#include <vector>

namespace
{
// Doubles quotes inside the name, so a"b becomes "a""b" and can't end the quoting early.
std::string QuotedName(const std::string& inName)
{
    std::string quoted = "\"";
    for (char character : inName)
    {
        quoted += character == '"' ? std::string("\"\"") : std::string(1, character);
    }
    return quoted + "\"";
}

bool IsName(const SqlToken& inToken)
{
    return inToken.Kind == eSqlToken::Word || inToken.Kind == eSqlToken::QuotedName;
}

SqlError InvalidObject(const std::string& inName)
{
    return SqlError(208, 16, "Invalid object name '" + inName + "'.");
}

// Serves one statement, since Run moves the command out. It keeps references only, so the
// statement and the context must outlive it.
class Translation
{
public:
    Translation(const SqlStatement& inStatement, const TranslationContext& inContext)
        : _tokens(inStatement), _context(inContext)
    {
    }

    SqliteCommand Run()
    {
        while (_position < _tokens.size())
        {
            Next();
        }
        // Bound after the other values, because its marker is the last one in the text.
        if (_limit)
        {
            Emit("LIMIT " + Bind(*_limit));
        }
        return std::move(_command);
    }

private:
    // Past the end it answers with an empty symbol, which matches none of the words and symbols
    // tested for, so looking several tokens ahead needs no bounds check.
    const SqlToken& At(size_t inIndex) const
    {
        static const SqlToken END{eSqlToken::Symbol, ""};
        return inIndex < _tokens.size() ? _tokens[inIndex] : END;
    }

    // The space between two pieces keeps neighbouring words from running together.
    void Emit(const std::string& inText)
    {
        if (!_command.Sql.empty())
        {
            _command.Sql += ' ';
        }
        _command.Sql += inText;
    }

    // Plain "?" markers take the numbers 1, 2, ... in the order they appear, which is the order of the
    // bindings, since every marker is emitted as it is bound. SQLite looks up a numbered marker ("?12") in a
    // list at each use, so statements of thousands of parameters would take time that grows with its square.
    // Text takes the server's collation, so that comparing two values follows it as comparing with a
    // column does.
    std::string Bind(SqlValue inValue)
    {
        bool text = std::holds_alternative<std::string>(inValue.Data);
        _command.Bindings.push_back(std::move(inValue));
        return text ? std::string("? COLLATE ") + TextCollation::NAME : std::string("?");
    }

    // The maps hold upper-case keys, hence the conversion; the error shows the name as the client
    // spelled it.
    SqlValue Lookup(const std::map<std::string, SqlValue>& inMap, const std::string& inKey, int inError)
    {
        auto found = inMap.find(AsciiText::Upper(inKey));
        if (found == inMap.end())
        {
            throw SqlError(inError, 15, "Must declare the scalar variable \"" + inKey + "\".");
        }
        return found->second;
    }

    void Next()
    {
        const SqlToken& token = _tokens[_position];
        switch (token.Kind)
        {
        case eSqlToken::String:
            // Text without the N prefix goes through the code page conversion before it is bound;
            // text with the prefix is bound as it was read.
            Emit(Bind(SqlValue::Text(token.National ? token.Text : TextCodec::ThroughCp1252(token.Text))));
            ++_position;
            return;
        case eSqlToken::Binary:
            Emit(Bind(SqlValue::Binary(token.Text)));
            ++_position;
            return;
        case eSqlToken::Number:
            // Numbers go into the text as they are: the lexer builds such tokens from digits, a
            // point and an exponent alone.
            Emit(token.Text);
            ++_position;
            return;
        case eSqlToken::Variable:
            Emit(Bind(Lookup(_context.Variables, token.Text, 137)));
            ++_position;
            return;
        case eSqlToken::SystemVariable:
            Emit(Bind(Lookup(_context.ServerValues, token.Text, 137)));
            ++_position;
            return;
        case eSqlToken::Symbol:
            Symbol(token);
            return;
        default:
            // TOP is special only behind the opening SELECT; elsewhere it is handled like any
            // other word.
            if (token.IsWord("TOP") && IsAfterSelect())
            {
                Top();
                return;
            }
            // Function moves _position only when it returns true. After false the word is still
            // unread and goes through Name.
            if (token.Kind == eSqlToken::Word && At(_position + 1).IsSymbol("(") && Function(token))
            {
                return;
            }
            Name();
        }
    }

    // TOP may stand at index 1, directly behind SELECT, or at index 2 when DISTINCT or ALL stands
    // between them.
    bool IsAfterSelect() const
    {
        bool modifier = _position == 2 && (At(1).IsWord("DISTINCT") || At(1).IsWord("ALL"));
        return _tokens[0].IsWord("SELECT") && (_position == 1 || modifier);
    }

    void Symbol(const SqlToken& inToken)
    {
        ++_position;
        // T-SQL's "not less than" and "not greater than" are unknown to SQLite and become ">=" and
        // "<=".
        if (inToken.Text == "!<")
        {
            Emit(">=");
        }
        else if (inToken.Text == "!>")
        {
            Emit("<=");
        }
        else
        {
            Emit(inToken.Text);
        }
    }

    // TOP n and TOP (n) become a LIMIT at the end.
    void Top()
    {
        ++_position;
        bool parenthesised = At(_position).IsSymbol("(");
        if (parenthesised)
        {
            ++_position;
        }
        const SqlToken& count = At(_position);
        if (count.Kind == eSqlToken::Number)
        {
            // Tested before parsing, so that 10.0 and 1e3 get the error about whole numbers
            // instead of one about range.
            if (count.Text.find_first_of(".eE") != std::string::npos)
            {
                throw SqlError(1060, 15,
                               "The number of rows provided for a TOP or FETCH clauses row count parameter "
                               "must be an integer.");
            }
            std::optional<int64_t> rows = WholeNumber::Parse(count.Text);
            if (!rows)
            {
                throw WholeNumber::Overflow("bigint");
            }
            _limit = SqlValue::Integer(*rows);
        }
        else if (count.Kind == eSqlToken::Variable && parenthesised)
        {
            _limit = Lookup(_context.Variables, count.Text, 137);
        }
        else
        {
            throw SqlError(102, 15, "Incorrect syntax near 'TOP'.");
        }
        ++_position;
        // The index moves on only when there was an opening bracket, because && skips its right
        // side otherwise.
        if (parenthesised && !At(_position++).IsSymbol(")"))
        {
            throw SqlError(102, 15, "Incorrect syntax near 'TOP'.");
        }
        if (At(_position).IsWord("PERCENT") || At(_position).IsWord("WITH"))
        {
            // Refused, because a plain LIMIT can express neither a share of the rows nor ties.
            throw SqlError(50000, 16, "TOP ... PERCENT and WITH TIES are not supported by the stand-in.");
        }
    }

    // Handles the calls that SQLite lacks or names differently. The name is at _position and the
    // bracket at +1, so +2 is the first argument or the closing bracket. The result says whether
    // the call was taken over.
    bool Function(const SqlToken& inToken)
    {
        std::string name = inToken.Upper();
        bool emptyArguments = At(_position + 2).IsSymbol(")");
        if (emptyArguments && _context.ServerValues.count(name + "()"))
        {
            // Name and two brackets make three tokens. The map's key includes the brackets, as in
            // "DB_NAME()".
            _position += 3;
            Emit(Bind(_context.ServerValues.at(name + "()")));
            return true;
        }
        if (emptyArguments &&
            (name == "GETDATE" || name == "GETUTCDATE" || name == "SYSDATETIME" || name == "SYSUTCDATETIME"))
        {
            _position += 3;
            // The four clock functions share one answer: SQLite's current time in UTC, as text
            // with whole seconds.
            Emit("datetime('now')");
            return true;
        }
        if (name == "SERVERPROPERTY" && At(_position + 2).Kind == eSqlToken::String &&
            At(_position + 3).IsSymbol(")"))
        {
            auto found = _context.ServerValues.find("SERVERPROPERTY(" +
                                                    AsciiText::Upper(At(_position + 2).Text) + ")");
            // A property that the map doesn't hold gives NULL instead of an error.
            Emit(Bind(found == _context.ServerValues.end() ? SqlValue::Null() : found->second));
            _position += 4;
            return true;
        }
        static const std::map<std::string, std::string> RENAMED = {
            {"LEN", "length"}, {"ISNULL", "ifnull"}, {"SUBSTRING", "substr"}, {"COUNT_BIG", "count"}};
        auto renamed = RENAMED.find(name);
        if (renamed != RENAMED.end())
        {
            // Only the name is replaced. The bracket and the arguments follow in later turns of
            // Next, so ISNULL(@a, 0) keeps its arguments and they are translated as usual.
            ++_position;
            Emit(renamed->second);
            return true;
        }
        return false;
    }

    // A name of one to three parts; the database and dbo prefixes of our tables are dropped.
    void Name()
    {
        // Holds the parts between the points, with an empty string for one left out: db..t gives
        // "db", "" and "t". The variable spelled collects the same name as written, for error
        // messages.
        std::vector<std::string> parts;
        std::string spelled;
        while (true)
        {
            const SqlToken& token = At(_position);
            if (IsName(token))
            {
                parts.push_back(token.Text);
                spelled += token.Text;
                ++_position;
            }
            else if (token.IsSymbol("*") && !parts.empty())
            {
                // alias.*
                ++_position;
                // Only the part next to the star is kept, so dbo.t.* becomes "t".*.
                Emit(QuotedName(parts.back()) + ".*");
                return;
            }
            else
            {
                parts.emplace_back();
            }
            // Stops at the fifth part; a name with more than three parts is refused below.
            if (!At(_position).IsSymbol(".") || parts.size() > 4)
            {
                break;
            }
            spelled += ".";
            ++_position;
        }
        // A single quoted name keeps its quotes, so that [Order] isn't taken for a keyword. A
        // plain word goes out bare, because it may well be a keyword such as FROM.
        bool quoted = parts.size() == 1 && _tokens[_position - 1].Kind == eSqlToken::QuotedName;
        if (parts.size() == 1)
        {
            Emit(quoted ? QuotedName(parts[0]) : parts[0]);
            return;
        }
        // The name ends in a point with nothing behind it, as in "dbo.".
        if (parts.back().empty())
        {
            throw SqlError(102, 15, "Incorrect syntax near '" + spelled + "'.");
        }
        if (parts.size() == 2)
        {
            if (AsciiText::EqualsIgnoreCase(parts[0], "INFORMATION_SCHEMA") &&
                AsciiText::EqualsIgnoreCase(parts[1], "COLUMNS"))
            {
                Emit(ColumnsView());
                return;
            }
            // Two parts can be schema and table or alias and column. Only dbo is dropped; with
            // another first part, both are kept.
            if (AsciiText::EqualsIgnoreCase(parts[0], "dbo"))
            {
                Emit(QuotedName(parts[1]));
            }
            else
            {
                Emit(QuotedName(parts[0]) + "." + QuotedName(parts[1]));
            }
            return;
        }
        // Counted from the end, so that the last part is the table however many parts come before
        // it. There are at least three here, which keeps the index in range.
        const std::string& database = parts[parts.size() - 3];
        const std::string& schema = parts[parts.size() - 2];
        // A part left out stands for the default, so db..t and db.dbo.t lead to the same table.
        bool ourDatabase = database.empty() || AsciiText::EqualsIgnoreCase(database, _context.DatabaseName);
        bool dbo = schema.empty() || AsciiText::EqualsIgnoreCase(schema, "dbo");
        if (parts.size() > 3 || !ourDatabase || !dbo)
        {
            throw InvalidObject(spelled);
        }
        Emit(QuotedName(parts.back()));
    }

    // INFORMATION_SCHEMA.COLUMNS of the research tables, as the columns they have in the file: the client
    // asks which of the columns added later a table has.
    static std::string ColumnsView()
    {
        // Builds a bracketed subquery with one SELECT per table, joined by UNION ALL. SQLite
        // numbers columns from 0 in cid and ORDINAL_POSITION counts from 1, hence the + 1.
        std::string view;
        for (const SchemaTable& table : ResearchSchema::Tables())
        {
            view += view.empty() ? "(" : " UNION ALL ";
            view += "SELECT 'dbo' AS TABLE_SCHEMA, '" + table.Name + "' AS TABLE_NAME, name AS COLUMN_NAME, " +
                    "cid + 1 AS ORDINAL_POSITION FROM pragma_table_info('" + table.Name + "')";
        }
        return view + ")";
    }

    const SqlStatement& _tokens;
    const TranslationContext& _context;
    size_t _position = 0;
    std::optional<SqlValue> _limit;
    SqliteCommand _command;
};
} // namespace

SqliteCommand SqliteTranslator::Translate(const SqlStatement& inStatement,
                                          const TranslationContext& inContext)
{
    return Translation(inStatement, inContext).Run();
}
