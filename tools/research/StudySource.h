#pragma once

#include "CommandLine.h"
#include "FileCheck.h"
#include "RecordFile.h"

#include <set>
#include <string>
#include <vector>

// Where "report" and "check" read a study: the record files of data folders and files named directly, or,
// with "--db-config FILE", the research database's tables, one per registered record type. Each source comes
// with its check, so that both ways give the same findings for the same records; a table is named like a file
// in the findings.
class StudySource
{
public:
    static constexpr const char* DB_CONFIG = "--db-config";

    struct Study
    {
        std::vector<FileCheck> Checks;
        // The database's tables with their records, in RecordAnalyses' order. Record files are checked as they
        // are read and their records kept nowhere.
        std::vector<RecordFile> Sources;
        // False for the database, which keeps only records that were sent and not whether they were.
        bool SentIsKnown = true;
        // "4 record files" or "the database DravikPsychGames on db.example.org".
        std::string Description;
    };

    // The options a command needs to accept for this.
    static std::set<std::string> Options();

    // False, with the reason, when the command line names no source or both kinds, a folder is wrong, or the
    // database cannot be read. A file that cannot be read is a finding of its check, not a failure.
    static bool Read(const CommandLine& inCommandLine, Study& outStudy, std::string& outError);
};
