#pragma once

#include "SqlToken.h"

#include <string_view>
#include <vector>

// Splits T-SQL text into tokens, dropping comments. Literals are unescaped here so that they can be bound
// as values later and never reach SQLite as text.
class SqlLexer
{
public:
    static std::vector<SqlToken> Tokenize(std::string_view inSql);
};
