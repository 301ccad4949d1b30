/*
 * Parses the declaration list of sp_executesql into names and types, in the order declared. The
 * text is tokenized once, and a single position moves through the tokens, one declaration per
 * round of the outer loop. The first syntax error or repeated name throws a SqlError, so a caller
 * gets the whole list or nothing.
 */
#include "ParameterDeclarations.h"

#include "AsciiText.h"
#include "SqlError.h"
#include "SqlLexer.h"

#include <set>

std::vector<ParameterDeclaration> ParameterDeclarations::Parse(std::string_view inText)
{
    std::vector<SqlToken> tokens = SqlLexer::Tokenize(inText);
    std::vector<ParameterDeclaration> declarations;
    std::set<std::string> declared;
    size_t position = 0;
    // Captures the position by reference, so the message names the token reached at the time of
    // the call. Past the last token it quotes the start of the declaration text instead.
    auto syntaxError = [&]
    {
        std::string near =
            position < tokens.size() ? tokens[position].Text : std::string(inText.substr(0, 40));
        return SqlError(102, 15, "Incorrect syntax near '" + near + "'.");
    };
    while (position < tokens.size())
    {
        if (tokens[position].Kind != eSqlToken::Variable)
        {
            throw syntaxError();
        }
        ParameterDeclaration declaration;
        declaration.Name = tokens[position++].Text;
        if (position < tokens.size() && tokens[position].IsWord("AS"))
        {
            ++position;
        }
        if (position >= tokens.size() || tokens[position].Kind != eSqlToken::Word)
        {
            throw syntaxError();
        }
        declaration.TypeName = tokens[position++].Upper();
        // The length or precision is skipped unread up to the first closing parenthesis. "@b
        // nvarchar(10) OUTPUT" gives the name @b and the type NVARCHAR.
        if (position < tokens.size() && tokens[position].IsSymbol("("))
        {
            while (position < tokens.size() && !tokens[position].IsSymbol(")"))
            {
                ++position;
            }
            if (position == tokens.size())
            {
                throw syntaxError();
            }
            ++position;
        }
        // Modifiers are accepted in any number and not recorded. Any other token before the comma,
        // such as a default value, is a syntax error.
        while (position < tokens.size() && !tokens[position].IsSymbol(","))
        {
            bool modifier = tokens[position].IsWord("OUTPUT") || tokens[position].IsWord("OUT") ||
                            tokens[position].IsWord("READONLY");
            if (!modifier)
            {
                throw syntaxError();
            }
            ++position;
        }
        // A set, not a search of the earlier names: a statement may declare thousands.
        if (!declared.insert(AsciiText::Upper(declaration.Name)).second)
        {
            throw SqlError(134, 15,
                           "The variable name '" + declaration.Name +
                               "' has already been declared. Variable names must be unique within a query "
                               "batch or stored procedure.");
        }
        declarations.push_back(std::move(declaration));
        if (position < tokens.size())
        {
            ++position; // the comma
            // A comma promises another declaration, so a list that ends in one is refused.
            if (position == tokens.size())
            {
                throw syntaxError();
            }
        }
    }
    return declarations;
}
