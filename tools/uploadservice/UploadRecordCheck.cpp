#include "UploadRecordCheck.h"

#include "game/research/UploadRecords.h"
#include "tools/research/RecordAnalyses.h"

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
    return RecordAnalysis::CommonFindings(UploadRecords::InstallationOf(inRow).value_or(""), inRow);
}
