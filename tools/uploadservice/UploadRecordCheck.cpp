#include "UploadRecordCheck.h"

#include "game/research/DataSender.h"
#include "game/research/UploadRecords.h"
#include "tools/research/RecordAnalyses.h"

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
    // A task the research tools know is checked as `solvenne check` checks it, its own checks with the common
    // ones; a type registered only in the game gets the common ones.
    for (const RecordAnalysis& analysis : RecordAnalyses::All())
    {
        if (analysis.Type.FileName != inType.FileName)
        {
            continue;
        }
        // Read in the record file's own form, a list of one.
        const RecordSet records = analysis.Parse("{\"Items\": [" + inRecordText + "]}");
        if (records.Size() == 1)
        {
            return analysis.Findings(records.At(0));
        }
    }
    return CommonFindings(inRow, inType.FileName);
}
