/*
 * Uploads research records to a SQL Server database in a single transaction, replacing the rows
 * stored there earlier for the same records. The public overloads end in the SendTables that also
 * returns counts: it drops rows with too long fields, calls Send and turns the outcome into a
 * flag, a log entry and a return value. Send opens the connection, and WriteRows fits the rows to
 * the columns the database has, then removes and inserts table by table. Throughout, an empty
 * string means success and any other text is the error, which stops the work at once and leads to
 * a rollback.
 */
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
    // Each row is given its position in the full list. Rows are left out only later, so dropping
    // the second of three leaves rows made with positions 0 and 2.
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
    std::vector<TableCount> ignored;
    return SendTables(
        inSettings,
        {{TABLE_NAME_WORDMEMORY, Constants::FILE_NAME_MEMORYLISTPACKET, RowsOf(inMemoryListPackets)},
         {TABLE_NAME_CARDMATCHING, Constants::FILE_NAME_MATCHINGPACKET, RowsOf(inMatchingPackets)}},
        false, ignored, outError, outLeftOut);
}

bool DataSender::SendTables(const DeploymentSettings& inSettings, std::vector<TableRows> inTables,
                            std::string& outError, std::vector<std::string>* outLeftOut)
{
    std::vector<TableCount> ignored;
    return SendTables(inSettings, std::move(inTables), false, ignored, outError, outLeftOut);
}

bool DataSender::SendTables(const DeploymentSettings& inSettings, std::vector<TableRows> inTables,
                            bool inDryRun, std::vector<TableCount>& outCounts, std::string& outError,
                            std::vector<std::string>* outLeftOut)
{
    FailedToSendData = false;
    outCounts.clear();
    // Filled by WriteRows with one entry per table, in the order of inTables. It stays shorter
    // when the upload ends early.
    std::vector<int64_t> removed;
    try
    {
        // Must run before Send, as it takes the rows out of inTables itself; the counts below
        // therefore cover only the rows that remain.
        const std::vector<std::string> leftOut = LeaveOutTooLong(inTables);
        for (const std::string& note : leftOut)
        {
            Log::Warning(note);
        }
        if (outLeftOut != nullptr)
        {
            *outLeftOut = leftOut;
        }
        outError = Send(inSettings, inTables, inDryRun, removed);
        // This runs after a failed Send too, so the counts then describe the attempt and not what
        // the database kept. A table that was never reached reports 0 removed rows.
        for (size_t i = 0; i < inTables.size(); ++i)
        {
            outCounts.push_back({inTables[i].Table, static_cast<int64_t>(inTables[i].Rows.size()),
                                 i < removed.size() ? removed[i] : 0});
        }
    }
    catch (const std::exception& error)
    {
        // An exception must not leave the worker thread, and the failure must still be reported.
        outError = error.what();
    }
    if (outError.empty())
    {
        Log::Info(inDryRun ? "Dry run of the upload ended; nothing was written" : "Data sent successfully");
        return true;
    }
    FailedToSendData = true;
    Log::Error("Data upload failed: " + outError);
    Log::Info("Data will be sent on next application open");
    return false;
}

std::string DataSender::Send(const DeploymentSettings& inSettings, const std::vector<TableRows>& inTables,
                             bool inDryRun, std::vector<int64_t>& outRemoved)
{
    // With nothing to send, the upload succeeds without a connection, even when the settings are
    // not usable. One table with rows is enough to go on.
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
    // Describe names the same constant when a statement times out, so the message states the limit
    // really in force.
    settings.StatementTimeoutSeconds = COMMAND_TIMEOUT;
    SqlConnection connection;
    std::string error;
    if (!connection.Open(settings, error))
    {
        return error;
    }
    error = WriteRows(connection, inTables, inDryRun, outRemoved);
    // WriteRows returns on an error with its transaction still open, so ending it is left to this
    // place. The first error is the one returned; the outcome of the rollback does not replace it.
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
        // The condition also collects the notes. It runs once per row, so each row left out gives
        // exactly one note, and the remaining rows keep their order.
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

// Gathers the parts of all records by target table, so that each linked table is removed from and
// filled once, however many records or source tables feed it.
std::vector<DataSender::TableRows> DataSender::LinkedTables(const std::vector<TableRows>& inTables)
{
    std::vector<TableRows> linked;
    for (const TableRows& table : inTables)
    {
        for (const ResearchRow& row : table.Rows)
        {
            for (const ResearchRow::LinkedRows& rows : row.Linked())
            {
                auto found = std::find_if(linked.begin(), linked.end(),
                                          [&](const TableRows& inLinked) { return inLinked.Table == rows.Table; });
                if (found == linked.end())
                {
                    // Marked as optional: a database without this table skips the parts instead of
                    // failing the upload.
                    linked.push_back({std::string(rows.Table), table.FileName, {}, true});
                    // push_back may move the elements and invalidate found, so it is taken again.
                    found = linked.end() - 1;
                }
                for (const ResearchRow& part : rows.Rows)
                {
                    // Parts are numbered across the whole linked table, not per record: a record
                    // with three parts followed by one with two gives positions 0 to 4.
                    found->Rows.push_back(part.At(found->Rows.size()));
                }
            }
        }
    }
    return linked;
}

// Drops from the rows what the database table has no column for, so that the program and the
// database may differ in their columns.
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
        // Cells that hold no text, such as a null, are passed over.
        if (const std::string* name = row.empty() ? nullptr : std::get_if<std::string>(&row.front().Get()))
        {
            columns.push_back(*name);
        }
    }
    // No columns means that the table does not exist or that this login can't see it. Without
    // rows, an optional table takes no further part in the upload.
    if (columns.empty() && ioTable.IfTheDatabaseHasIt)
    {
        ioTable.Rows.clear();
        return "";
    }
    for (ResearchRow& row : ioTable.Rows)
    {
        row.KeepColumnsOf(columns);
    }
    return "";
}

// Takes the tables by value because the rows are cut down to the database's columns here; the
// caller's rows stay whole and still serve for the counts.
std::string DataSender::WriteRows(SqlConnection& ioConnection, std::vector<TableRows> inTables, bool inDryRun,
                                  std::vector<int64_t>& outRemoved)
{
    for (TableRows& table : inTables)
    {
        if (std::string error = KeepTableColumns(ioConnection, table); !error.empty())
        {
            return error;
        }
    }
    // Built after the loop above, so a table whose rows were cleared there contributes no parts.
    // All column lookups come before the transaction begins, and a failing one ends the upload
    // before anything is written.
    std::vector<TableRows> linked = LinkedTables(inTables);
    for (TableRows& table : linked)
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
        // The entry is added before the removal runs, so its index matches the table's even if the
        // removal fails. The reference is used only until the next table adds its entry.
        int64_t& removed = outRemoved.emplace_back(0);
        if (std::string error = RemovePreviousData(ioConnection, table, removed); !error.empty())
        {
            return error;
        }
        if (std::string error = InsertRows(ioConnection, table); !error.empty())
        {
            return error;
        }
    }
    // The records' parts go with them, and are counted as their records.
    for (const TableRows& table : linked)
    {
        // Counted only because the call needs a target; the number is dropped.
        int64_t removed = 0;
        if (std::string error = RemovePreviousData(ioConnection, table, removed); !error.empty())
        {
            return error;
        }
        if (std::string error = InsertRows(ioConnection, table); !error.empty())
        {
            return error;
        }
    }
    // A dry run carries out the same removals and inserts and undoes them only here, so its errors
    // and removed counts come from the real statements.
    return Run(ioConnection, inDryRun ? "ROLLBACK TRANSACTION" : "COMMIT TRANSACTION");
}

std::string DataSender::RemovePreviousData(SqlConnection& ioConnection, const TableRows& inTable,
                                           int64_t& outRemoved)
{
    // All removals come before the inserts: a later removal would otherwise also match a row just inserted
    // for an equal record earlier in the file.
    return RunAll(ioConnection, UploadStatements::Removals(inTable.Table, inTable.Rows), &outRemoved);
}

std::string DataSender::InsertRows(SqlConnection& ioConnection, const TableRows& inTable)
{
    return RunAll(ioConnection, UploadStatements::Inserts(inTable.Table, inTable.Rows));
}

// Stops at the first failing statement. The row count adds up over the list: removals affecting 3
// and 2 rows give 5, provided the caller starts at 0.
std::string DataSender::RunAll(SqlConnection& ioConnection,
                               const std::vector<UploadStatements::Statement>& inStatements, int64_t* outRows)
{
    for (const UploadStatements::Statement& statement : inStatements)
    {
        if (std::string error = Run(ioConnection, statement.Sql, statement.Parameters, outRows);
            !error.empty())
        {
            return error;
        }
    }
    return "";
}

std::string DataSender::Run(SqlConnection& ioConnection, std::string_view inSql,
                            const std::vector<SqlParameter>& inParameters, int64_t* outRows)
{
    const SqlResult result = ioConnection.Execute(inSql, inParameters);
    if (result)
    {
        // Inserts and transaction statements pass no counter.
        if (outRows)
        {
            *outRows += result.RowsAffected;
        }
        return "";
    }
    // Cuts the statement at its first opening bracket, so "INSERT INTO T (A, B)" is reported as
    // "INSERT INTO T". Without a bracket, as in "COMMIT TRANSACTION", find returns npos and the
    // whole text is kept.
    return Describe(inSql.substr(0, inSql.find(" (")), result);
}

std::string DataSender::Describe(std::string_view inStatement, const SqlResult& inResult)
{
    // Opening words only: a statement's text names no values, since they are all bound.
    const std::string statement(inStatement);
    // A timeout gets its own wording with the limit, so that it can be told from a statement the
    // server refused.
    if (inResult.TimedOut)
    {
        return statement + " took longer than " + std::to_string(COMMAND_TIMEOUT) + " s: " + inResult.Error;
    }
    return statement + " failed: " + inResult.Error;
}
