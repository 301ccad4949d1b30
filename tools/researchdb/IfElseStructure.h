#pragma once

#include "SqlStatementSplitter.h"

#include <cstddef>
#include <optional>
#include <vector>

// The IF ... ELSE structure of a batch, worked out in one pass before any statement runs, as SQL Server
// compiles a whole batch first: where each statement ends together with the statements that its IF and ELSE
// govern, and where an IF's ELSE branch starts. A misplaced IF or ELSE and nesting deeper than SQL Server
// takes are errors of the whole batch.
class IfElseStructure
{
public:
    static constexpr size_t MAX_NESTING = 256;

    // Throws SqlError 102 or 156 for a misplaced IF or ELSE and 191 for nesting deeper than MAX_NESTING.
    explicit IfElseStructure(const std::vector<SqlStatement>& inStatements);

    // Index after the statement at inIndex and everything that it governs.
    size_t End(size_t inIndex) const { return _ends[inIndex]; }
    // For an IF with an ELSE: the index of the statement that the ELSE governs.
    std::optional<size_t> ElseBranch(size_t inIndex) const;
    // Statements looked at while working the structure out; tests use it to see that the cost stays linear.
    size_t Steps() const { return _steps; }

private:
    static constexpr size_t NO_ELSE = static_cast<size_t>(-1);

    std::vector<size_t> _ends;
    std::vector<size_t> _elseBranches;
    size_t _steps = 0;
};
