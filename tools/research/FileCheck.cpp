#include "FileCheck.h"

#include "RecordChecker.h"

#include <stdexcept>

namespace
{
template <class Packet> void CheckOne(const Packet& inRecord, size_t inNumber, FileCheck& ioCheck)
{
    for (std::string& problem : RecordChecker::Problems(inRecord))
    {
        ioCheck.Findings.push_back({inNumber, inRecord.GUID, inRecord.ParticipantID, std::move(problem)});
    }
}

template <class Packet> void CheckAll(const std::vector<Packet>& inRecords, FileCheck& ioCheck)
{
    for (size_t i = 0; i < inRecords.size(); ++i)
    {
        CheckOne(inRecords[i], i + 1, ioCheck);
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
    CheckAll(inRecords.MemoryList, check);
    CheckAll(inRecords.Matching, check);
    return check;
}

size_t FileCheck::InconsistentRecords() const
{
    size_t count = 0;
    for (size_t i = 0; i < Findings.size(); ++i)
    {
        count += i == 0 || Findings[i].Record != Findings[i - 1].Record ? 1 : 0;
    }
    return count;
}

void FileCheck::Add(const MemoryListPacket& inRecord)
{
    CheckOne(inRecord, ++Records, *this);
}

void FileCheck::Add(const MatchingPacket& inRecord)
{
    CheckOne(inRecord, ++Records, *this);
}
