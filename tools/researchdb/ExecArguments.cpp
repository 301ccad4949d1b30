/*
 * Turns the tokens of an EXEC statement into the parameter list that ExecuteSqlArguments::Bind
 * takes. Parse checks the procedure name, then alternates between an optional "@name =" and one
 * value read by LiteralArgument, which moves the shared position past what it consumed. Values are
 * literals or variables already known; expressions are not evaluated, and syntax errors are thrown
 * as SqlError.
 */
#include "ExecArguments.h"

#include "AsciiText.h"
#include "SqlError.h"
#include "TextCodec.h"
#include "WholeNumber.h"

#include <cstdlib>

namespace
{
SqlValue LiteralArgument(const SqlStatement& inStatement, size_t& ioPosition,
                         const std::map<std::string, SqlValue>& inVariables, bool& outSingleByte)
{
    outSingleByte = false;
    bool negative = false;
    if (ioPosition < inStatement.size() &&
        (inStatement[ioPosition].IsSymbol("-") || inStatement[ioPosition].IsSymbol("+")))
    {
        negative = inStatement[ioPosition++].Text == "-";
    }
    if (ioPosition >= inStatement.size())
    {
        throw SqlError(102, 15, "Incorrect syntax near the end of the EXEC statement.");
    }
    const SqlToken& token = inStatement[ioPosition++];
    switch (token.Kind)
    {
    case eSqlToken::String:
        outSingleByte = !token.National;
        // Text without the N prefix is single-byte in T-SQL, so it passes through code page 1252.
        // The flag matters later: Bind refuses such text for @statement and @params.
        return SqlValue::Text(token.National ? token.Text : TextCodec::ThroughCp1252(token.Text));
    case eSqlToken::Number:
        if (std::optional<int64_t> whole = WholeNumber::Parse(token.Text))
        {
            return SqlValue::Integer(negative ? -*whole : *whole);
        }
        // The lexer refused numbers beyond a double's range.
        return SqlValue::Real((negative ? -1 : 1) * std::strtod(token.Text.c_str(), nullptr));
    case eSqlToken::Binary:
        return SqlValue::Binary(token.Text);
    case eSqlToken::Variable:
    {
        // The keys of inVariables must be upper case, or a declared variable is not found.
        auto found = inVariables.find(AsciiText::Upper(token.Text));
        if (found == inVariables.end())
        {
            throw SqlError(137, 15, "Must declare the scalar variable \"" + token.Text + "\".");
        }
        return found->second;
    }
    default:
        if (token.IsWord("NULL"))
        {
            return SqlValue::Null();
        }
        throw SqlError(102, 15, "Incorrect syntax near '" + token.Text + "'.");
    }
}
} // namespace

std::vector<RpcParameter> ExecArguments::Parse(const SqlStatement& inStatement,
                                               const std::map<std::string, SqlValue>& inVariables)
{
    // Token 0 is skipped unchecked, so the caller must have recognised the EXEC keyword.
    size_t position = 1;
    std::string procedure;
    while (position < inStatement.size() &&
           (inStatement[position].Kind == eSqlToken::Word ||
            inStatement[position].Kind == eSqlToken::QuotedName || inStatement[position].IsSymbol(".")))
    {
        procedure += inStatement[position++].Text;
    }
    // Drops any qualifiers: master.sys.sp_executesql is compared as sp_executesql, while the error
    // names the procedure as it was written.
    std::string name =
        procedure.substr(procedure.rfind('.') == std::string::npos ? 0 : procedure.rfind('.') + 1);
    if (!AsciiText::EqualsIgnoreCase(name, "sp_executesql"))
    {
        throw SqlError(2812, 16, "Could not find stored procedure '" + procedure + "'.");
    }
    std::vector<RpcParameter> arguments;
    while (position < inStatement.size())
    {
        RpcParameter argument;
        // A variable is a parameter name only if an equals sign follows; "@a = 1" names the
        // argument, while "@a" alone is a value passed by position.
        if (inStatement[position].Kind == eSqlToken::Variable && position + 1 < inStatement.size() &&
            inStatement[position + 1].IsSymbol("="))
        {
            argument.Name = inStatement[position].Text;
            position += 2;
        }
        argument.Value = LiteralArgument(inStatement, position, inVariables, argument.SingleByteText);
        if (position < inStatement.size() &&
            (inStatement[position].IsWord("OUTPUT") || inStatement[position].IsWord("OUT")))
        {
            ++position; // output parameters are not returned
        }
        arguments.push_back(std::move(argument));
        // The increment consumes the token whether or not it is a comma, hence the step back by
        // one in the message.
        if (position < inStatement.size() && !inStatement[position++].IsSymbol(","))
        {
            throw SqlError(102, 15, "Incorrect syntax near '" + inStatement[position - 1].Text + "'.");
        }
    }
    return arguments;
}
