#include "DataSender.h"

#include "ResearchRow.h"
#include "engine/core/Log.h"
#include "engine/sql/SqlConnection.h"
#include "game/common/Constants.h"

#include <algorithm>
#include <exception>

namespace
{
template <class Packet> std::vector<ResearchRow> RowsOf(const std::vector<Packet>& inPackets)
{
    std::vector<ResearchRow> rows;
    rows.reserve(inPackets.size());
    for (size_t i = 0; i < inPackets.size(); ++i)
    {
        rows.emplace_back(inPackets[i], i);
    }
    return rows;
}
} // namespace

bool DataSender::SendDataToDatabase(const DeploymentSettings& inSettings,
                                    const std::vector<MemoryListPacket>& inMemoryListPackets,
                                    const std::vector<MatchingPacket>& inMatchingPackets,
                                    std::string& outError, std::vector<std::string>* outLeftOut)
{
    return SendTables(
        inSettings,
        {{TABLE_NAME_WORDMEMORY, Constants::FILE_NAME_MEMORYLISTPACKET, RowsOf(inMemoryListPackets)},
         {TABLE_NAME_CARDMATCHING, Constants::FILE_NAME_MATCHINGPACKET, RowsOf(inMatchingPackets)}},
        outError, outLeftOut);
}

bool DataSender::SendTables(const DeploymentSettings& inSettings, const std::vector<TableRows>& inTables,
                            std::string& outError, std::vector<std::string>* outLeftOut)
{
    FailedToSendData = false;
    try
    {
        std::vector<TableRows> tables = inTables;
        const std::vector<std::string> leftOut = LeaveOutTooLong(tables);
        for (const std::string& note : leftOut)
        {
            Log::Warning(note);
        }
        if (outLeftOut != nullptr)
        {
            *outLeftOut = leftOut;
        }
        outError = Send(inSettings, tables);
    }
    catch (const std::exception& error)
    {
        // An exception must not leave the worker thread, and the failure must still be reported.
        outError = error.what();
    }
    if (outError.empty())
    {
        Log::Info("Data sent successfully");
        return true;
    }
    FailedToSendData = true;
    Log::Error("Data upload failed: " + outError);
    Log::Info("Data will be sent on next application open");
    return false;
}

std::string DataSender::Send(const DeploymentSettings& inSettings, const std::vector<TableRows>& inTables)
{
    if (std::all_of(inTables.begin(), inTables.end(),
                    [](const TableRows& inTable) { return inTable.Rows.empty(); }))
    {
        return "";
    }
    if (!inSettings.IsUsable())
    {
        return inSettings.Problem();
    }
    SqlConnectionSettings settings = inSettings.Connection();
    settings.StatementTimeoutSeconds = COMMAND_TIMEOUT;
    SqlConnection connection;
    std::string error;
    if (!connection.Open(settings, error))
    {
        return error;
    }
    error = WriteRows(connection, inTables);
    if (!error.empty() && connection.IsOpen())
    {
        // Should the rollback not get through, closing the connection makes the server roll back.
        connection.Rollback();
    }
    return error;
}

std::vector<std::string> DataSender::LeaveOutTooLong(std::vector<TableRows>& ioTables)
{
    // The server would refuse the whole statement, and with it every upload of these files, naming only
    // the column.
    std::vector<std::string> notes;
    for (TableRows& table : ioTables)
    {
        std::erase_if(table.Rows,
                      [&](const ResearchRow& inRow)
                      {
                          std::string problem = inRow.FindTooLongField(table.FileName);
                          if (!problem.empty())
                          {
                              notes.push_back(problem + "; the record is left out of the upload and stays in "
                                                        "its file");
                          }
                          return !problem.empty();
                      });
    }
    return notes;
}

std::string DataSender::KeepTableColumns(SqlConnection& ioConnection, TableRows& ioTable)
{
    if (ioTable.Rows.empty())
    {
        return "";
    }
    // The catalogue, not the table: the upload's login may read only some of the table's columns.
    SqlRowSet found;
    const SqlResult result = ioConnection.Query(
        "SELECT COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_SCHEMA = 'dbo' AND TABLE_NAME = @Table",
        {SqlParameter::Text("@Table", ioTable.Table)}, found);
    if (!result)
    {
        return Describe("SELECT COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS", result);
    }
    std::vector<std::string> columns;
    for (const std::vector<SqlCell>& row : found.Rows)
    {
        if (const std::string* name = row.empty() ? nullptr : std::get_if<std::string>(&row.front().Get()))
        {
            columns.push_back(*name);
        }
    }
    for (ResearchRow& row : ioTable.Rows)
    {
        row.KeepColumnsOf(columns);
    }
    return "";
}

std::string DataSender::WriteRows(SqlConnection& ioConnection, std::vector<TableRows> inTables)
{
    for (TableRows& table : inTables)
    {
        if (std::string error = KeepTableColumns(ioConnection, table); !error.empty())
        {
            return error;
        }
    }
    // With XACT_ABORT the server itself ends the transaction on an error, whatever reaches the client.
    if (std::string error = Run(ioConnection, "SET XACT_ABORT ON; BEGIN TRANSACTION"); !error.empty())
    {
        return error;
    }
    for (const TableRows& table : inTables)
    {
        if (std::string error = RemovePreviousData(ioConnection, table); !error.empty())
        {
            return error;
        }
        if (std::string error = InsertRows(ioConnection, table); !error.empty())
        {
            return error;
        }
    }
    return Run(ioConnection, "COMMIT TRANSACTION");
}

std::string DataSender::RemovePreviousData(SqlConnection& ioConnection, const TableRows& inTable)
{
    // All removals come before the inserts: a later removal would otherwise also match a row just inserted
    // for an equal record earlier in the file.
    return RunAll(ioConnection, UploadStatements::Removals(inTable.Table, inTable.Rows));
}

std::string DataSender::InsertRows(SqlConnection& ioConnection, const TableRows& inTable)
{
    return RunAll(ioConnection, UploadStatements::Inserts(inTable.Table, inTable.Rows));
}

std::string DataSender::RunAll(SqlConnection& ioConnection,
                               const std::vector<UploadStatements::Statement>& inStatements)
{
    for (const UploadStatements::Statement& statement : inStatements)
    {
        if (std::string error = Run(ioConnection, statement.Sql, statement.Parameters); !error.empty())
        {
            return error;
        }
    }
    return "";
}

std::string DataSender::Run(SqlConnection& ioConnection, std::string_view inSql,
                            const std::vector<SqlParameter>& inParameters)
{
    const SqlResult result = ioConnection.Execute(inSql, inParameters);
    return result ? "" : Describe(inSql.substr(0, inSql.find(" (")), result);
}

std::string DataSender::Describe(std::string_view inStatement, const SqlResult& inResult)
{
    // Opening words only: a statement's text names no values, since they are all bound.
    const std::string statement(inStatement);
    if (inResult.TimedOut)
    {
        return statement + " took longer than " + std::to_string(COMMAND_TIMEOUT) + " s: " + inResult.Error;
    }
    return statement + " failed: " + inResult.Error;
}
