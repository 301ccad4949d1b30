#include "UploadRecordCheck.h"

#include "game/common/Constants.h"
#include "game/profile/JSONUtils.h"
#include "game/research/DataSender.h"
#include "game/research/UploadRecords.h"

namespace
{
std::vector<RecordChecker::Finding> CommonFindings(const ResearchRow& inRow, const std::string& inFileName)
{
    std::vector<RecordChecker::Finding> findings;
    const std::optional<std::string> identifier = UploadRecords::InstallationOf(inRow);
    if (!identifier)
    {
        findings.push_back(
            {DataSender::COLUM_TO_COMPARE, "the record has no installation identifier (GUID)"});
    }
    else if (!RecordChecker::IsIdentifier(*identifier))
    {
        findings.push_back({DataSender::COLUM_TO_COMPARE,
                            "the identifier \"" + *identifier + "\" is not 32 hexadecimal digits"});
    }
    if (const std::optional<ResearchRow::TooLongField> field = inRow.FirstTooLongField())
    {
        findings.push_back({std::string(field->Column), inRow.FindTooLongField(inFileName)});
    }
    return findings;
}
} // namespace

std::vector<RecordChecker::Finding> UploadRecordCheck::Findings(const RecordType& inType,
                                                                const std::string& inRecordText,
                                                                const ResearchRow& inRow)
{
    // The two tasks' checks read their own records; they include the common ones.
    if (inType.FileName == Constants::FILE_NAME_MEMORYLISTPACKET)
    {
        return RecordChecker::Findings(JSONUtils::RecordFromJSON<MemoryListPacket>(inRecordText));
    }
    if (inType.FileName == Constants::FILE_NAME_MATCHINGPACKET)
    {
        return RecordChecker::Findings(JSONUtils::RecordFromJSON<MatchingPacket>(inRecordText));
    }
    return CommonFindings(inRow, inType.FileName);
}
