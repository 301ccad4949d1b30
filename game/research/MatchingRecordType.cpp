/*
 * Ties the matching packet to its file, its table and the function that makes its row.
 */
#include "MatchingPacket.h"
#include "RecordType.h"

#include "DataSender.h"
#include "game/common/Constants.h"

RecordType MatchingRecordType()
{
    // The typed parameter of the lambda makes the compiler pick the ResearchRow that accepts a
    // MatchingPacket.
    RecordType type = RecordType::Of<MatchingPacket>(Constants::FILE_NAME_MATCHINGPACKET,
                                                     DataSender::TABLE_NAME_CARDMATCHING,
                                                     [](const MatchingPacket& inRecord, size_t inPosition)
                                                     { return ResearchRow(inRecord, inPosition); });
    type.RecordName = "matching board";
    type.RecordsName = "matching boards";
    return type;
}
