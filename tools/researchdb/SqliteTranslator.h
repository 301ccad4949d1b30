#pragma once

#include "Database.h"
#include "SqlStatementSplitter.h"
#include "SqlValue.h"

#include <map>
#include <string>

struct TranslationContext
{
    std::string DatabaseName;
    // Parameters by upper-case name ("@GUID"), and server values: "@@TRANCOUNT", "DB_NAME()",
    // "SERVERPROPERTY(PRODUCTVERSION)".
    std::map<std::string, SqlValue> Variables;
    std::map<std::string, SqlValue> ServerValues;
};

// Rewrites one T-SQL SELECT, INSERT, DELETE or UPDATE for SQLite. Every literal, parameter and server value
// becomes a bound value (?1, ?2, ...); no value from the client is ever pasted into the SQL text.
class SqliteTranslator
{
public:
    static SqliteCommand Translate(const SqlStatement& inStatement, const TranslationContext& inContext);
};
