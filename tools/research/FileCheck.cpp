#include "FileCheck.h"

#include "RecordChecker.h"

#include <stdexcept>

namespace
{
template <class Packet> void CheckAll(const std::vector<Packet>& inRecords, FileCheck& ioCheck)
{
    for (size_t i = 0; i < inRecords.size(); ++i)
    {
        for (std::string& problem : RecordChecker::Problems(inRecords[i]))
        {
            ioCheck.Findings.push_back(
                {i + 1, inRecords[i].GUID, inRecords[i].ParticipantID, std::move(problem)});
        }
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
    check.Kind = outFile.Kind;
    check.Records = outFile.RecordCount();
    check.Damage = outFile.Damage;
    check.WholeRecordsBeforeDamage = outFile.WholeRecordsBeforeDamage;
    CheckAll(outFile.MemoryList, check);
    CheckAll(outFile.Matching, check);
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
