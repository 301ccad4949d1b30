#include "RecordTypes.h"

#include "DataSender.h"
#include "MatchingPacket.h"
#include "MemoryListPacket.h"
#include "game/common/Constants.h"

#include <algorithm>

namespace
{
std::vector<RecordType>& Registered()
{
    static std::vector<RecordType> types = {
        RecordType::Of<MemoryListPacket>(Constants::FILE_NAME_MEMORYLISTPACKET,
                                         DataSender::TABLE_NAME_WORDMEMORY,
                                         [](const MemoryListPacket& inRecord, size_t inPosition)
                                         { return ResearchRow(inRecord, inPosition); }),
        RecordType::Of<MatchingPacket>(Constants::FILE_NAME_MATCHINGPACKET,
                                       DataSender::TABLE_NAME_CARDMATCHING,
                                       [](const MatchingPacket& inRecord, size_t inPosition)
                                       { return ResearchRow(inRecord, inPosition); })};
    return types;
}
} // namespace

const std::vector<RecordType>& RecordTypes::All()
{
    return Registered();
}

void RecordTypes::Register(RecordType inType)
{
    std::vector<RecordType>& types = Registered();
    const auto same = std::find_if(types.begin(), types.end(),
                                   [&](const RecordType& inOther) { return inOther.Table == inType.Table; });
    if (same != types.end())
    {
        *same = std::move(inType);
        return;
    }
    types.push_back(std::move(inType));
}
