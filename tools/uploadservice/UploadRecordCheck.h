#pragma once

#include "game/research/RecordType.h"
#include "tools/research/RecordChecker.h"

#include <string>
#include <vector>

// What `solvenne check` finds inconsistent in one record of an upload request, whatever its registered type:
// the task's own checks where the research tools hold its analysis, and for every type an installation
// identifier in its GUID column and texts that fit their database columns.
class UploadRecordCheck
{
public:
    // inRow is the record's row, read from inRecordText with inType.
    static std::vector<RecordChecker::Finding>
    Findings(const RecordType& inType, const std::string& inRecordText, const ResearchRow& inRow);
};
