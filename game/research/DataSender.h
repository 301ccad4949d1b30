#pragma once

#include "DeploymentSettings.h"
#include "MatchingPacket.h"
#include "MemoryListPacket.h"
#include "UploadStatements.h"
#include "engine/sql/SqlResult.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class SqlConnection;
class SqlParameter;

// Sends the research records to the research database. The installation's rows end as the union of the
// rows the database held and the phone's records: the rows that are the same records as the phone's are
// replaced by them, in file order, and every other row stays, so an upload from a damaged list or an older
// copy of the files removes nothing that it does not put back.
class DataSender
{
public:
    static constexpr const char* TABLE_NAME_WORDMEMORY = "WordMemoryData";
    static constexpr const char* TABLE_NAME_CARDMATCHING = "CardMatchingData";
    // The column of the installation identifier in both tables.
    static constexpr const char* COLUM_TO_COMPARE = "GUID";
    // Time limit of every statement, in seconds.
    static constexpr int COMMAND_TIMEOUT = 2;

    // The outcome of the latest upload of this process: true when it failed. Written by the worker thread,
    // read by the main thread once the thread has ended.
    static inline std::atomic<bool> FailedToSendData{false};

    // The whole upload, blocking; it runs on the upload's worker thread. Every field is checked against its
    // column before anything is sent. Then one login, and one transaction around all statements that is
    // rolled back on any failure, so a failed upload leaves the rows as they were. Each statement carries
    // the rows of many records. With no records nothing is sent and no login is made. A record with a text
    // longer than its column is left out, with a note naming file, record and field in the log and in
    // outLeftOut, so that it cannot block the upload of every other record; it stays in its file. Logs the
    // outcome; false, with the reason in outError, when it failed.
    static bool SendDataToDatabase(const DeploymentSettings& inSettings,
                                   const std::vector<MemoryListPacket>& inMemoryListPackets,
                                   const std::vector<MatchingPacket>& inMatchingPackets,
                                   std::string& outError, std::vector<std::string>* outLeftOut = nullptr);

    // The rows of one record file for its table.
    struct TableRows
    {
        std::string Table;
        std::string FileName;
        std::vector<ResearchRow> Rows;
        // A table the database may lack (the test items): its rows are then not sent.
        bool IfTheDatabaseHasIt = false;
    };
    // The same upload for the rows of any registered record types, one table each.
    static bool SendTables(const DeploymentSettings& inSettings, std::vector<TableRows> inTables,
                           std::string& outError, std::vector<std::string>* outLeftOut = nullptr);

    // What an upload did to one table: the rows it sent (records left out for their length are not), and the
    // rows the server already held as the same records, which they replace.
    struct TableCount
    {
        std::string Table;
        int64_t Sent = 0;
        int64_t AlreadyThere = 0;
    };
    // The same upload, telling outCounts table by table; with inDryRun every statement runs and the
    // transaction is rolled back, so the counts are those of a real upload and nothing is written.
    static bool SendTables(const DeploymentSettings& inSettings, std::vector<TableRows> inTables, bool inDryRun,
                           std::vector<TableCount>& outCounts, std::string& outError,
                           std::vector<std::string>* outLeftOut = nullptr);

private:
    // Each returns the reason of a failure, or the empty string. outRemoved gets, table by table, the rows
    // the removals took away.
    static std::string Send(const DeploymentSettings& inSettings, const std::vector<TableRows>& inTables,
                            bool inDryRun, std::vector<int64_t>& outRemoved);
    // Removes the rows that no column can hold; returns a note for each.
    static std::vector<std::string> LeaveOutTooLong(std::vector<TableRows>& ioTables);
    static std::string WriteRows(SqlConnection& ioConnection, std::vector<TableRows> inTables, bool inDryRun,
                                 std::vector<int64_t>& outRemoved);
    // The rows linked to the tables' rows (their test items), a table each, numbered for the statements.
    static std::vector<TableRows> LinkedTables(const std::vector<TableRows>& inTables);
    // Fits the rows to the columns that the server's table has: an older table lacks the added ones.
    static std::string KeepTableColumns(SqlConnection& ioConnection, TableRows& ioTable);
    static std::string RemovePreviousData(SqlConnection& ioConnection, const TableRows& inTable,
                                          int64_t& outRemoved);
    static std::string InsertRows(SqlConnection& ioConnection, const TableRows& inTable);
    static std::string RunAll(SqlConnection& ioConnection,
                              const std::vector<UploadStatements::Statement>& inStatements,
                              int64_t* outRows = nullptr);
    static std::string Run(SqlConnection& ioConnection, std::string_view inSql,
                           const std::vector<SqlParameter>& inParameters = {}, int64_t* outRows = nullptr);
    // The failure of a statement, named by its opening words.
    static std::string Describe(std::string_view inStatement, const SqlResult& inResult);
};
