#pragma once

#include "SqlToken.h"

#include <vector>

using SqlStatement = std::vector<SqlToken>;

// T-SQL needs no semicolons between statements: a new one starts at a statement keyword outside brackets.
// IF and ELSE end after their condition, so the statement that they govern follows them in the list.
class SqlStatementSplitter
{
public:
    static std::vector<SqlStatement> Split(const std::vector<SqlToken>& inTokens);
};
