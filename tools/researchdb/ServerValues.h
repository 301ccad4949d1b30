#pragma once

#include "SqlValue.h"
#include "StatementRunner.h"

#include <map>
#include <string>

// What a session's @@ variables, DB_NAME(), SERVERPROPERTY(...) and the like answer; probes that clients send
// at log-in read them.
class ServerValues
{
public:
    static std::map<std::string, SqlValue> For(const SessionIdentity& inIdentity, int inTransactionCount,
                                               int64_t inLastRowCount, int32_t inLastError,
                                               int64_t inTextSize);
};
