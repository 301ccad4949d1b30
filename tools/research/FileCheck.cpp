/*
 * Checks records one by one and keeps each problem as a finding under the number of its record. Of
 * works on a file held in memory and Streamed on records as they are parsed; both go through
 * CheckOne, so they find the same problems.
 */
#include "FileCheck.h"

#include "RecordChecker.h"

#include <stdexcept>

namespace
{
void CheckOne(const RecordRef& inRecord, size_t inNumber, FileCheck& ioCheck)
{
    const std::vector<std::string> problems = RecordChecker::Problems(inRecord);
    if (problems.empty())
    {
        return;
    }
    const RecordAnalysis::Facts facts = inRecord.Analysis->FactsOf(inRecord.Record);
    for (const std::string& problem : problems)
    {
        ioCheck.Findings.push_back({inNumber, facts.GUID, facts.ParticipantID, problem});
    }
}
} // namespace

FileCheck FileCheck::Of(const std::string& inPath, RecordFile& outFile)
{
    FileCheck check;
    check.Path = inPath;
    try
    {
        outFile = RecordFile::Read(inPath);
    }
    catch (const std::runtime_error& error)
    {
        check.ReadError = error.what();
        outFile = RecordFile{};
        return check;
    }
    return Of(outFile);
}

FileCheck FileCheck::Of(const RecordFile& inRecords)
{
    FileCheck check;
    check.Path = inRecords.Path;
    check.Kind = inRecords.Kind;
    check.Records = inRecords.RecordCount();
    check.Damage = inRecords.Damage;
    check.WholeRecordsBeforeDamage = inRecords.WholeRecordsBeforeDamage;
    for (size_t i = 0; i < inRecords.Records.Size(); ++i)
    {
        CheckOne(inRecords.Kind->Ref(inRecords.Records.At(i)), i + 1, check);
    }
    return check;
}

FileCheck FileCheck::Streamed(const std::string& inPath)
{
    FileCheck check;
    check.Path = inPath;
    try
    {
        RecordStream stream(inPath);
        if (const RecordFile* whole = stream.Whole())
        {
            check = Of(*whole);
            // Of took the path from the record file; the check is to name the path that was asked
            // for.
            check.Path = inPath;
            return check;
        }
        check.Kind = stream.Kind();
        // Not whole and of no task: an empty file.
        if (check.Kind == nullptr ||
            check.Kind->Stream(stream, [&](const void* inRecord) { check.Add(check.Kind->Ref(inRecord)); }))
        {
            return check;
        }
    }
    catch (const std::runtime_error& error)
    {
        check.ReadError = error.what();
        return check;
    }
    // The stream stopped at damage: the counts and findings so far are dropped, and the file is
    // checked again from its start.
    RecordFile damaged;
    return Of(inPath, damaged);
}

size_t FileCheck::InconsistentRecords() const
{
    size_t count = 0;
    for (size_t i = 0; i < Findings.size(); ++i)
    {
        // CheckOne adds all findings of a record in a row, so each change of number is a new
        // record: findings for records 2, 2 and 5 count as 2.
        count += i == 0 || Findings[i].Record != Findings[i - 1].Record ? 1 : 0;
    }
    return count;
}

void FileCheck::Add(const RecordRef& inRecord)
{
    // Raised before the call, so the first record is number 1.
    CheckOne(inRecord, ++Records, *this);
}
