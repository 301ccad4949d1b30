#pragma once

#include <cstdint>
#include <string>

class Database;
class ResponseWriter;

// @@TRANCOUNT over one SQLite transaction: nested BEGINs only count, the outermost COMMIT commits, any
// ROLLBACK undoes everything. Each change is reported to the client as SQL Server does (ENVCHANGE 8, 9, 10).
class TransactionControl
{
public:
    explicit TransactionControl(Database& inDatabase) : _database(inDatabase) {}

    void Begin(ResponseWriter& ioWriter);
    void Commit(ResponseWriter& ioWriter);
    void Rollback(ResponseWriter& ioWriter);
    // Rolls back without telling the client (connection closing or being reset); true when there was one.
    bool Abandon();
    int Count() const { return _count; }

private:
    std::string Descriptor() const;

    Database& _database;
    int _count = 0;
    uint64_t _descriptor = 0;
};
