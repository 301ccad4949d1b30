#include "StudySource.h"

#include "DatabaseRecordReader.h"
#include "RecordSources.h"
#include "game/research/DataSender.h"

namespace
{
std::string Count(size_t inCount, const char* inOne, const char* inMany)
{
    return std::to_string(inCount) + " " + (inCount == 1 ? inOne : inMany);
}

bool ReadDatabase(const std::string& inConfig, StudySource::Study& outStudy, std::string& outError)
{
    const DeploymentSettings settings = DeploymentSettings::Load(inConfig);
    RecordFile memoryList, matching;
    std::vector<DatabaseRecordReader::SkippedRow> skipped;
    if (!DatabaseRecordReader::Read(settings, memoryList.MemoryList, matching.Matching, skipped, outError))
    {
        return false;
    }
    memoryList.Path = DataSender::TABLE_NAME_WORDMEMORY;
    memoryList.Kind = eRecordKind::MemoryList;
    matching.Path = DataSender::TABLE_NAME_CARDMATCHING;
    matching.Kind = eRecordKind::Matching;
    outStudy.Checks.push_back(FileCheck::Of(memoryList));
    outStudy.Checks.push_back(FileCheck::Of(matching));
    // A row that is no record is a finding of its table.
    for (const DatabaseRecordReader::SkippedRow& row : skipped)
    {
        FileCheck& check = outStudy.Checks[row.Table == DataSender::TABLE_NAME_WORDMEMORY ? 0 : 1];
        check.Findings.push_back({row.Row, row.GUID, "", "left out: " + row.Reason});
    }
    outStudy.MemoryList = std::move(memoryList.MemoryList);
    outStudy.Matching = std::move(matching.Matching);
    outStudy.SentIsKnown = false;
    outStudy.Description = "the database " + settings.Connection().Database + " on " +
                           settings.Connection().Server + ", which holds only records that were sent";
    return true;
}
} // namespace

std::set<std::string> StudySource::Options()
{
    return {RecordSources::DATA_DIR, DB_CONFIG};
}

bool StudySource::Read(const CommandLine& inCommandLine, Study& outStudy, std::string& outError)
{
    outStudy = Study{};
    if (inCommandLine.Has(DB_CONFIG))
    {
        if (inCommandLine.Has(RecordSources::DATA_DIR) || !inCommandLine.Positional().empty())
        {
            outError = "give either record files or --db-config, not both";
            return false;
        }
        return ReadDatabase(inCommandLine.Value(DB_CONFIG), outStudy, outError);
    }
    std::vector<std::string> paths;
    if (!RecordSources::Collect(inCommandLine, paths, outError))
    {
        return false;
    }
    for (const std::string& path : paths)
    {
        RecordFile file;
        outStudy.Checks.push_back(FileCheck::Of(path, file));
        std::move(file.MemoryList.begin(), file.MemoryList.end(), std::back_inserter(outStudy.MemoryList));
        std::move(file.Matching.begin(), file.Matching.end(), std::back_inserter(outStudy.Matching));
    }
    outStudy.Description = Count(paths.size(), "record file", "record files");
    return true;
}
