/*
 * Maps nested BEGIN, COMMIT and ROLLBACK requests onto one database transaction by means of a
 * depth count. Only the step from 0 to 1 begins it and only a commit at 1 commits it, while a
 * rollback at depth 3 drops straight to 0.
 */
#include "TransactionControl.h"

#include "ByteWriter.h"
#include "Database.h"
#include "ResponseWriter.h"
#include "SqlError.h"

namespace
{
constexpr uint8_t ENV_BEGIN_TRANSACTION = 8;
constexpr uint8_t ENV_COMMIT_TRANSACTION = 9;
constexpr uint8_t ENV_ROLLBACK_TRANSACTION = 10;
} // namespace

std::string TransactionControl::Descriptor() const
{
    ByteWriter writer;
    writer.U64(_descriptor);
    return writer.Take();
}

void TransactionControl::Begin(ResponseWriter& ioWriter)
{
    if (_count == 0)
    {
        _database.Begin();
        // Raised before it is reported, so the first transaction gets 1 and the commit or rollback
        // that ends it reports the same value as the old descriptor.
        ++_descriptor;
        ioWriter.EnvChangeBytes(ENV_BEGIN_TRANSACTION, Descriptor(), "");
    }
    ++_count;
}

void TransactionControl::Commit(ResponseWriter& ioWriter)
{
    if (_count == 0)
    {
        throw SqlError(3902, 16, "The COMMIT TRANSACTION request has no corresponding BEGIN TRANSACTION.");
    }
    if (_count == 1)
    {
        // Should this throw, the count still stands at 1.
        _database.Commit();
        ioWriter.EnvChangeBytes(ENV_COMMIT_TRANSACTION, "", Descriptor());
    }
    --_count;
}

void TransactionControl::Rollback(ResponseWriter& ioWriter)
{
    if (_count == 0)
    {
        throw SqlError(3903, 16, "The ROLLBACK TRANSACTION request has no corresponding BEGIN TRANSACTION.");
    }
    _database.Rollback();
    _count = 0;
    ioWriter.EnvChangeBytes(ENV_ROLLBACK_TRANSACTION, "", Descriptor());
}

bool TransactionControl::Abandon()
{
    bool open = _count > 0;
    _count = 0;
    _database.Rollback();
    return open;
}
