#pragma once

#include "SqlValue.h"

#include <cstdint>
#include <string>
#include <vector>

enum class eColumnType
{
    Int,
    BigInt,
    Real,
    Float,
    Bit,
    NVarChar,    // up to 4000 characters
    NVarCharMax, // sent as a partially length-prefixed (PLP) stream
    VarBinaryMax,
};

struct ResultColumn
{
    std::string Name;
    eColumnType Type = eColumnType::NVarChar;
    uint16_t MaxChars = 4000;
};

struct ResultSet
{
    std::vector<ResultColumn> Columns;
    std::vector<std::vector<SqlValue>> Rows;
};
