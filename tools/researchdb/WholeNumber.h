#pragma once

#include "SqlError.h"

#include <cstdint>
#include <optional>
#include <string_view>

// Whole numbers written in T-SQL text, and SQL Server's error for a number too large for its type.
class WholeNumber
{
public:
    // The number, when inText holds digits only and their value fits a BIGINT.
    static std::optional<int64_t> Parse(std::string_view inText);
    // Error 8115, e.g. "Arithmetic overflow error converting expression to data type int."
    static SqlError Overflow(std::string_view inTypeName);
};
