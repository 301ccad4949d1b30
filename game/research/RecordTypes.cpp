#include "RecordTypes.h"

#include "DataSender.h"
#include "MatchingPacket.h"
#include "MemoryListPacket.h"
#include "game/common/ArrayUtils.h"
#include "game/common/Constants.h"

namespace
{
RecordType Named(RecordType inType, std::string inOne, std::string inMany)
{
    inType.RecordName = std::move(inOne);
    inType.RecordsName = std::move(inMany);
    return inType;
}

std::vector<RecordType>& Registered()
{
    static std::vector<RecordType> types = {
        Named(RecordType::Of<MemoryListPacket>(Constants::FILE_NAME_MEMORYLISTPACKET,
                                               DataSender::TABLE_NAME_WORDMEMORY,
                                               [](const MemoryListPacket& inRecord, size_t inPosition)
                                               { return ResearchRow(inRecord, inPosition); }),
              "memory list answer", "memory list answers"),
        Named(RecordType::Of<MatchingPacket>(Constants::FILE_NAME_MATCHINGPACKET,
                                             DataSender::TABLE_NAME_CARDMATCHING,
                                             [](const MatchingPacket& inRecord, size_t inPosition)
                                             { return ResearchRow(inRecord, inPosition); }),
              "matching board", "matching boards")};
    return types;
}
} // namespace

const std::vector<RecordType>& RecordTypes::All()
{
    return Registered();
}

void RecordTypes::Register(RecordType inType)
{
    const std::string table = inType.Table;
    ArrayUtils::ReplaceOrAppend(Registered(), std::move(inType),
                                [&](const RecordType& inOther) { return inOther.Table == table; });
}
