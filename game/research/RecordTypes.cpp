/*
 * Keeps the list of record types in one static vector, which starts with the shipped tasks' types
 * and which Register changes and All hands out.
 */
#include "RecordTypes.h"

#include "game/common/ArrayUtils.h"
#include "game/common/ShippedTasks.h"

// Each shipped task defines its record type in its own files.
#define SOLVENNE_DECLARE_RECORD_TYPE(Name) RecordType Name##RecordType();
SOLVENNE_SHIPPED_TASKS(SOLVENNE_DECLARE_RECORD_TYPE)
#undef SOLVENNE_DECLARE_RECORD_TYPE

namespace
{
std::vector<RecordType>& Registered()
{
#define SOLVENNE_RECORD_TYPE(Name) Name##RecordType(),
    static std::vector<RecordType> types = {SOLVENNE_SHIPPED_TASKS(SOLVENNE_RECORD_TYPE)};
#undef SOLVENNE_RECORD_TYPE
    return types;
}
} // namespace

const std::vector<RecordType>& RecordTypes::All()
{
    return Registered();
}

void RecordTypes::Register(RecordType inType)
{
    // Copied first, because the comparison runs inside a call that is also given inType by
    // std::move.
    const std::string table = inType.Table;
    ArrayUtils::ReplaceOrAppend(Registered(), std::move(inType),
                                [&](const RecordType& inOther) { return inOther.Table == table; });
}
