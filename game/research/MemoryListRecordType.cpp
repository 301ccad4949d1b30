/*
 * Ties the memory list packet to its file, its table and the function that makes its row.
 */
#include "MemoryListPacket.h"
#include "RecordType.h"

#include "DataSender.h"
#include "game/common/Constants.h"

RecordType MemoryListRecordType()
{
    // The typed parameter of the lambda makes the compiler pick the ResearchRow that accepts a
    // MemoryListPacket.
    RecordType type = RecordType::Of<MemoryListPacket>(Constants::FILE_NAME_MEMORYLISTPACKET,
                                                       DataSender::TABLE_NAME_WORDMEMORY,
                                                       [](const MemoryListPacket& inRecord, size_t inPosition)
                                                       { return ResearchRow(inRecord, inPosition); });
    type.RecordName = "memory list answer";
    type.RecordsName = "memory list answers";
    return type;
}
