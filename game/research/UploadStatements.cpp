#include "UploadStatements.h"

#include <algorithm>

namespace
{
constexpr std::string_view UNCOMPARED_COLUMN = "ParticipantID";
constexpr const char* PHONE_RECORDS = "PhoneRecords";

// The rows in runs that each fit one statement of inValuesPerRow parameters a row.
std::vector<std::span<const ResearchRow>> Runs(const std::vector<ResearchRow>& inRows, size_t inValuesPerRow)
{
    std::vector<std::span<const ResearchRow>> runs;
    const size_t perStatement = UploadStatements::MAX_STATEMENT_PARAMETERS / inValuesPerRow;
    for (size_t first = 0; first < inRows.size(); first += perStatement)
    {
        runs.push_back(std::span<const ResearchRow>(inRows).subspan(
            first, std::min(perStatement, inRows.size() - first)));
    }
    return runs;
}

const char* NumberType(eSqlType inType)
{
    switch (inType)
    {
    case eSqlType::Real:
        return "REAL";
    case eSqlType::Int:
        return "INT";
    case eSqlType::Bit:
        return "BIT";
    default:
        return nullptr;
    }
}

bool AnyNull(std::span<const ResearchRow> inRows, size_t inColumn)
{
    return std::any_of(inRows.begin(), inRows.end(),
                       [&](const ResearchRow& inRow) { return inRow.Values()[inColumn].IsNull(); });
}
} // namespace

std::vector<UploadStatements::Statement> UploadStatements::Inserts(std::string_view inTable,
                                                                   const std::vector<ResearchRow>& inRows)
{
    std::vector<Statement> statements;
    if (!inRows.empty())
    {
        for (std::span<const ResearchRow> run : Runs(inRows, inRows.front().Values().size()))
        {
            statements.push_back(Insert(inTable, run));
        }
    }
    return statements;
}

std::vector<UploadStatements::Statement> UploadStatements::Removals(std::string_view inTable,
                                                                    const std::vector<ResearchRow>& inRows)
{
    std::vector<Statement> statements;
    if (!inRows.empty())
    {
        // Every value but the uncompared one.
        for (std::span<const ResearchRow> run : Runs(inRows, inRows.front().Values().size() - 1))
        {
            statements.push_back(RemoveSameRecords(inTable, run));
        }
    }
    return statements;
}

UploadStatements::Statement UploadStatements::Insert(std::string_view inTable,
                                                     std::span<const ResearchRow> inRows)
{
    Statement statement;
    // Named, since a table may have the added columns or not, and a newer one may have more.
    statement.Sql = "INSERT INTO " + std::string(inTable) + " (";
    const std::vector<std::string_view>& columns = inRows.front().Columns();
    for (size_t column = 0; column < columns.size(); ++column)
    {
        statement.Sql += (column == 0 ? "" : ",") + std::string(columns[column]);
    }
    statement.Sql += ") VALUES ";
    for (size_t row = 0; row < inRows.size(); ++row)
    {
        statement.Sql += row == 0 ? "(" : ",(";
        const std::vector<SqlParameter>& values = inRows[row].Values();
        for (size_t column = 0; column < values.size(); ++column)
        {
            statement.Sql += (column == 0 ? "" : ",") + values[column].GetName();
            statement.Parameters.push_back(values[column]);
        }
        statement.Sql += ")";
    }
    return statement;
}

UploadStatements::Statement UploadStatements::RemoveSameRecords(std::string_view inTable,
                                                                std::span<const ResearchRow> inRows)
{
    // The phone's records form a derived table of SELECTs joined by UNION ALL, which SQL Server and SQLite
    // both read, and which servers compare row by row far faster than a long chain of ORs.
    Statement statement;
    std::string records;
    for (size_t row = 0; row < inRows.size(); ++row)
    {
        records += row == 0 ? "SELECT " : " UNION ALL SELECT ";
        const std::vector<std::string_view>& columns = inRows[row].Columns();
        const std::vector<SqlParameter>& values = inRows[row].Values();
        bool first = true;
        for (size_t column = 0; column < values.size(); ++column)
        {
            if (columns[column] == UNCOMPARED_COLUMN)
            {
                continue;
            }
            records += first ? "" : ",";
            // The first SELECT names the derived table's columns and types its numbers, so that a server can
            // look the records up by them: SQLite indexes a column only if its type suits the comparison.
            const char* type = row == 0 ? NumberType(values[column].GetType()) : nullptr;
            records +=
                type ? "CAST(" + values[column].GetName() + " AS " + type + ")" : values[column].GetName();
            if (row == 0)
            {
                records += " AS " + std::string(columns[column]);
            }
            first = false;
            statement.Parameters.push_back(values[column]);
        }
    }
    const std::string table(inTable);
    // Numbers first: they are cheap to compare, and they set rounds apart sooner than texts do.
    std::vector<std::string> numbers;
    std::vector<std::string> texts;
    const ResearchRow& model = inRows.front();
    for (size_t column = 0; column < model.Columns().size(); ++column)
    {
        const std::string name(model.Columns()[column]);
        if (name == UNCOMPARED_COLUMN)
        {
            continue;
        }
        const std::string phone = std::string(PHONE_RECORDS) + "." + name;
        const std::string stored = table + "." + name;
        const eSqlType type = model.Values()[column].GetType();
        if (model.IsAdded(column))
        {
            // A row stored before its table had the column holds NULL there, and is still this record.
            (type == eSqlType::NVarChar ? texts : numbers)
                .push_back("(" + phone + " = " + stored + " OR " + stored + " IS NULL)");
        }
        else if (type == eSqlType::NVarChar)
        {
            texts.push_back(phone + " = " + stored);
        }
        else if (AnyNull(inRows, column))
        {
            // A float without a value (NaN) travels as NULL, and NULL = NULL is not true. Only then, since
            // the longer test keeps servers from indexing the column.
            numbers.push_back("(" + phone + " = " + stored + " OR (" + phone + " IS NULL AND " + stored +
                              " IS NULL))");
        }
        else
        {
            numbers.push_back(phone + " = " + stored);
        }
    }
    std::string same;
    for (const std::vector<std::string>* conditions : {&numbers, &texts})
    {
        for (const std::string& condition : *conditions)
        {
            same += (same.empty() ? "" : " AND ") + condition;
        }
    }
    statement.Sql = "DELETE FROM " + table + " WHERE EXISTS (SELECT 1 FROM (" + records + ") AS " +
                    PHONE_RECORDS + " WHERE " + same + ")";
    return statement;
}
