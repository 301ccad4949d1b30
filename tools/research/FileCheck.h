#pragma once

#include "RecordAnalysis.h"
#include "RecordFile.h"

#include <string>
#include <vector>

// The findings of one record file: whether it could be read and parsed, and each inconsistent record.
struct FileCheck
{
    struct Finding
    {
        size_t Record = 0; // 1 for the file's first record
        std::string GUID;
        std::string ParticipantID;
        std::string Problem;
    };

    std::string Path;
    const RecordAnalysis* Kind = nullptr;
    size_t Records = 0;
    std::string ReadError; // the file could not be read at all
    std::string Damage;    // it was read but is not a list of records
    size_t WholeRecordsBeforeDamage = 0;
    std::vector<Finding> Findings;

    // Reads the file; a file that cannot be read gives a check with ReadError set.
    static FileCheck Of(const std::string& inPath, RecordFile& outFile);
    // The check of records already read, as those of a database table; inRecords.Path names them.
    static FileCheck Of(const RecordFile& inRecords);
    // The same as Of(inPath, ...), with the file read a batch of records at a time and nothing kept, so that
    // a file of any size is checked in a bounded memory. A file whose damage shows part way through is read
    // again whole, to tell the damage as Of does.
    static FileCheck Streamed(const std::string& inPath);

    // A record of a file read record by record, after the one before; the check counts and checks it.
    void Add(const RecordRef& inRecord);

    bool IsSound() const { return ReadError.empty() && Damage.empty() && Findings.empty(); }
    size_t InconsistentRecords() const;
};
