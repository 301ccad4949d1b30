#pragma once

#include "SqlError.h"

#include <string>

// Turns SQLite's messages into the errors that SQL Server gives for the same mistake.
class SqliteErrors
{
public:
    static SqlError Translate(int inCode, const std::string& inMessage);
};
