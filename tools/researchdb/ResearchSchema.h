#pragma once

#include "ResultSet.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

struct SchemaColumn
{
    std::string Name;
    eColumnType Type;
    uint16_t MaxChars = 0; // NVARCHAR(n)
};

struct SchemaTable
{
    std::string Name;
    std::vector<SchemaColumn> Columns;
    // The columns of the first research database; those after them were added later, at the end. 0: all.
    size_t FirstColumnCount = 0;
    // A table the first research database did not have.
    bool AddedLater = false;
};

// The research tables as SQL Server would declare them; SQLite stores them with CHECK constraints that
// refuse what SQL Server refuses (too-long text, text in numeric columns, bits other than 0 and 1).
class ResearchSchema
{
public:
    static const std::vector<SchemaTable>& Tables();
    // A further table, served beside the research tables; added before the database is prepared.
    static void AddTable(SchemaTable inTable);
    // "Name:Column=TYPE,Column=TYPE,..." with TYPE one of INT, BIGINT, REAL, FLOAT, BIT, NVARCHAR(n) and
    // NVARCHAR(MAX); names are letters, digits and underscores. None when the text is not such a table.
    static std::optional<SchemaTable> ParseTable(std::string_view inDeclaration);
    static std::optional<SchemaColumn> FindColumn(std::string_view inTable, std::string_view inColumn);
    // Creates missing tables (without the added columns and tables when asked); a table whose columns are neither the
    // first columns nor those followed by the added ones, in order, is an error (the text says which).
    static std::optional<std::string> CreateOrCheck(sqlite3* inDatabase, bool inFirstColumnsOnly = false);
    static std::string CreateStatement(const SchemaTable& inTable, size_t inColumnCount);
};
