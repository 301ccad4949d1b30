#include "UploadStatements.h"

namespace
{
constexpr std::string_view UNCOMPARED_COLUMN = "ParticipantID";
constexpr const char* PHONE_RECORDS = "PhoneRecords";
} // namespace

UploadStatements::Statement UploadStatements::Insert(std::string_view inTable,
                                                     std::span<const ResearchRow> inRows)
{
    Statement statement;
    statement.Sql = "INSERT INTO " + std::string(inTable) + " VALUES ";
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
            records += (first ? "" : ",") + values[column].GetName();
            // The first SELECT names the derived table's columns.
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
        if (type == eSqlType::NVarChar)
        {
            texts.push_back(phone + " = " + stored);
        }
        else if (type == eSqlType::Real)
        {
            // A float without a value (NaN) travels as NULL, and NULL = NULL is not true.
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
