#pragma once

#include "RecordSet.h"

#include <string>
#include <vector>

class RecordAnalysis;

// One record file read without changing it. Which task it holds is told by its records' members, so a shared
// file keeps working under another name; an empty list is told by its name, when the name tells.
class RecordFile
{
public:
    std::string Path;
    // The task of its records; null when neither its records nor its name tell it.
    const RecordAnalysis* Kind = nullptr;
    RecordSet Records;
    // Why the text is not a list of records: the parser's message with its line and column, or the member
    // that has the wrong type. Empty for a sound file.
    std::string Damage;
    // Of a damaged file: the whole records before the damage, which a repair could keep.
    size_t WholeRecordsBeforeDamage = 0;

    // Throws std::runtime_error when the file is missing or cannot be read.
    static RecordFile Read(const std::string& inPath);

    size_t RecordCount() const { return Records.Size(); }

    // Which task the text's records are of, told by the first record's members; null without records.
    static const RecordAnalysis* KindOfRecords(const std::string& inText);
    // The same, else as the file's name tells it, which tells only an empty list.
    static const RecordAnalysis* KindOf(const std::string& inPath, const std::string& inText);
};
