/*
 * Cuts a token list into statements in one pass without parsing their grammar. Split collects
 * tokens in the current statement and closes it at a semicolon, or before a keyword that
 * StartsStatement knows and Continues does not claim for the current one. Both tests apply only
 * outside brackets, so the SELECT of a subquery stays where it is. Separating semicolons and empty
 * statements are dropped.
 */
#include "SqlStatementSplitter.h"

#include <array>
#include <string>

namespace
{
// Only plain words count, so a quoted name such as [Select] never starts a statement.
bool StartsStatement(const SqlToken& inToken)
{
    static constexpr std::array<const char*, 26> KEYWORDS = {
        "SELECT", "INSERT", "DELETE", "UPDATE",   "SET",     "BEGIN",  "COMMIT", "ROLLBACK", "USE",
        "IF",     "ELSE",   "EXEC",   "EXECUTE",  "DECLARE", "SAVE",   "PRINT",  "RETURN",   "WHILE",
        "CREATE", "DROP",   "ALTER",  "TRUNCATE", "GRANT",   "REVOKE", "MERGE",  "RAISERROR"};
    if (inToken.Kind != eSqlToken::Word)
    {
        return false;
    }
    std::string upper = inToken.Upper();
    for (const char* keyword : KEYWORDS)
    {
        if (upper == keyword)
        {
            return true;
        }
    }
    return false;
}

// Keywords that belong to the statement being read rather than starting a new one.
bool Continues(const SqlStatement& inCurrent, const SqlToken& inToken)
{
    // The current statement must not be empty; Split checks that before it calls.
    const SqlToken& first = inCurrent.front();
    const SqlToken& previous = inCurrent.back();
    if (inToken.IsWord("SET") && first.IsWord("UPDATE"))
    {
        return true;
    }
    if (inToken.IsWord("SELECT"))
    {
        // Covers UNION SELECT as well as UNION ALL SELECT, where the word before SELECT is ALL.
        if (previous.IsWord("UNION") || previous.IsWord("ALL") || previous.IsWord("EXCEPT") ||
            previous.IsWord("INTERSECT"))
        {
            return true;
        }
        if (first.IsWord("INSERT"))
        {
            // INSERT INTO t SELECT ... keeps its first SELECT. Once the statement has its VALUES
            // or a SELECT, the next SELECT starts a statement of its own.
            for (const SqlToken& token : inCurrent)
            {
                if (token.IsWord("VALUES") || token.IsWord("SELECT"))
                {
                    return false;
                }
            }
            return true;
        }
    }
    return false;
}
} // namespace

std::vector<SqlStatement> SqlStatementSplitter::Split(const std::vector<SqlToken>& inTokens)
{
    std::vector<SqlStatement> statements;
    SqlStatement current;
    int depth = 0;
    auto finish = [&]
    {
        if (!current.empty())
        {
            statements.push_back(std::move(current));
            // The standard doesn't promise that a moved-from vector is empty, so it is cleared
            // before it is filled again.
            current.clear();
        }
    };
    for (const SqlToken& token : inTokens)
    {
        if (depth == 0 && token.IsSymbol(";"))
        {
            finish();
            continue;
        }
        if (depth == 0 && !current.empty() && StartsStatement(token) && !Continues(current, token))
        {
            finish();
        }
        // A closing bracket too many leaves the depth at 0 instead of making it negative, which
        // would stop all further splitting.
        if (token.IsSymbol("("))
        {
            ++depth;
        }
        else if (token.IsSymbol(")") && depth > 0)
        {
            --depth;
        }
        current.push_back(token);
        // ELSE governs the next statement directly.
        if (depth == 0 && current.size() == 1 && token.IsWord("ELSE"))
        {
            finish();
        }
    }
    // The last statement usually has nothing behind it that would close it.
    finish();
    return statements;
}
