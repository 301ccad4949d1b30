/*
 * Gathers the column descriptions of the export tables and writes them as CSV, one row per column.
 * Csv takes its rows from Columns, so both keep the same order.
 */
#include "Codebook.h"

#include "CsvWriter.h"
#include "RecordAnalyses.h"

std::vector<Codebook::Column> Codebook::Columns()
{
    std::vector<Column> columns;
    for (const RecordAnalysis::Table* table : RecordAnalyses::ExportTables())
    {
        columns.insert(columns.end(), table->Columns.begin(), table->Columns.end());
    }
    return columns;
}

std::string Codebook::Csv()
{
    CsvWriter csv({"table", "column", "type", "unit", "meaning", "allowed_values"});
    for (const Column& column : Columns())
    {
        // CsvWriter places cells purely by call order, so these calls must follow the header's
        // order.
        csv.Text(column.Table).Text(column.Name).Text(column.Type).Text(column.Unit).Text(column.Meaning);
        csv.Text(column.AllowedValues).EndRow();
    }
    return csv.Result();
}
