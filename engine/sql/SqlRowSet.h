#pragma once

#include "engine/sql/SqlCell.h"

#include <string>
#include <vector>

// The rows of a query in the order the server sent them; each row holds one cell per column.
struct SqlRowSet
{
    std::vector<std::string> ColumnNames;
    std::vector<std::vector<SqlCell>> Rows;
};
