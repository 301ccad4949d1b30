/*
 * Works out, before any statement runs, how far each statement of a batch reaches and where an
 * IF's ELSE branch starts. The constructor does all the work: a pass from the back fills the end
 * and ELSE tables, then a walk over the top level finds an ELSE that no IF claimed. End and
 * ElseBranch afterwards just look up those tables, so an index passed to them must be below the
 * number of statements.
 */
#include "IfElseStructure.h"

#include "SqlError.h"

#include <algorithm>

namespace
{
bool Starts(const SqlStatement& inStatement, const char* inWord)
{
    return !inStatement.empty() && inStatement.front().IsWord(inWord);
}

SqlError SyntaxNear(const SqlToken& inToken)
{
    return SqlError(156, 15, "Incorrect syntax near the keyword '" + inToken.Text + "'.");
}

SqlError MissingStatement()
{
    return SqlError(102, 15, "Incorrect syntax near the end of the batch: IF or ELSE without a statement.");
}
} // namespace

IfElseStructure::IfElseStructure(const std::vector<SqlStatement>& inStatements)
    : _ends(inStatements.size()), _elseBranches(inStatements.size(), NO_ELSE)
{
    const size_t count = inStatements.size();
    std::vector<bool> isElse(count);
    for (size_t i = 0; i < count; ++i)
    {
        isElse[i] = Starts(inStatements[i], "ELSE");
    }
    // From the back, so that what an IF governs is known when the IF is reached: each statement is looked at
    // once, however deep the nesting.
    auto governed = [&](size_t inIndex)
    {
        // An IF or ELSE as the last statement has nothing to govern, and an ELSE cannot itself be
        // the governed statement.
        if (inIndex >= count)
        {
            throw MissingStatement();
        }
        if (isElse[inIndex])
        {
            throw SyntaxNear(inStatements[inIndex].front());
        }
        return inIndex;
    };
    std::vector<size_t> depths(count, 0);
    // For IF, s1, ELSE, s2 at 0 to 3: s2 ends at 4 and s1 at 2. The IF finds the ELSE at 2, takes
    // 3 as its ELSE branch and ends at 4.
    for (size_t i = count; i-- > 0;)
    {
        ++_steps;
        if (isElse[i] || !Starts(inStatements[i], "IF"))
        {
            _ends[i] = i + 1;
            continue;
        }
        size_t body = governed(i + 1);
        size_t end = _ends[body];
        size_t depth = depths[body];
        // An ELSE belongs to the innermost IF that has none yet, which is the one seen first from the back.
        if (end < count && isElse[end])
        {
            size_t elseBranch = governed(end + 1);
            _elseBranches[i] = elseBranch;
            // The deeper branch counts, so a chain of ELSE IF adds a level per link just as nested
            // bodies do.
            depth = std::max(depth, depths[elseBranch]);
            end = _ends[elseBranch];
        }
        depths[i] = depth + 1;
        if (depths[i] > MAX_NESTING)
        {
            throw SqlError(
                191, 15,
                "Some part of your SQL statement is nested too deeply. Rewrite the query or break it "
                "up into smaller queries.");
        }
        _ends[i] = end;
    }
    // Jumping from end to end skips everything governed, including each ELSE that was paired with
    // an IF. An ELSE met here therefore has no IF.
    for (size_t i = 0; i < count; i = _ends[i])
    {
        ++_steps;
        if (isElse[i])
        {
            throw SyntaxNear(inStatements[i].front());
        }
    }
}

std::optional<size_t> IfElseStructure::ElseBranch(size_t inIndex) const
{
    return _elseBranches[inIndex] == NO_ELSE ? std::nullopt : std::optional<size_t>(_elseBranches[inIndex]);
}
