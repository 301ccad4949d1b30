#pragma once

#include "ResultSet.h"
#include "SqlValue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

struct SqliteCommand
{
    std::string Sql;
    std::vector<SqlValue> Bindings; // ?1, ?2, ...
};

struct CommandOutcome
{
    bool IsQuery = false;
    ResultSet Result;
    int64_t Changes = 0;
};

// One session's SQLite connection. Only the research tables can be read or written through it, and a lock
// wait ends when inStopWaiting says so (attention, lost client, shutdown).
class Database
{
public:
    using StopWaiting = std::function<bool()>;

    Database(const std::string& inPath, StopWaiting inStopWaiting);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    using KeptConnection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    // Creates or checks the research tables and switches the file to write-ahead logging. The connection that
    // did it is to be held open while the server runs: a closing session is then never the file's last
    // connection, which would lock the whole file to checkpoint it just when a reader opens it.
    static KeptConnection Prepare(const std::string& inPath, bool inFirstColumnsOnly = false);

    CommandOutcome Run(const SqliteCommand& inCommand);
    void Begin();
    void Commit();
    void Rollback();
    bool InTransaction() const;

private:
    void Exec(const char* inSql);
    static int OnBusy(void* inSelf, int inAttempt);
    static int Authorize(void* inSelf, int inAction, const char* inFirst, const char* inSecond,
                         const char* inDatabase, const char* inTrigger);

    sqlite3* _database = nullptr;
    StopWaiting _stopWaiting;
};
