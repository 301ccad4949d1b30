/*
 * Fills a Study from record files or from the research database, as the command line asks. Read()
 * sends --db-config to ReadDatabase(), which holds the tables' records in memory and checks them
 * there. Otherwise it collects paths and checks each file as a stream, leaving Sources empty.
 */
#include "StudySource.h"

#include "DatabaseRecordReader.h"
#include "RecordAnalyses.h"
#include "RecordSources.h"

namespace
{
std::string Count(size_t inCount, const char* inOne, const char* inMany)
{
    return std::to_string(inCount) + " " + (inCount == 1 ? inOne : inMany);
}

bool ReadDatabase(const std::string& inConfig, StudySource::Study& outStudy, std::string& outError)
{
    const DeploymentSettings settings = DeploymentSettings::Load(inConfig);
    std::vector<RecordSet> records;
    std::vector<DatabaseRecordReader::SkippedRow> skipped;
    if (!DatabaseRecordReader::Read(settings, records, skipped, outError))
    {
        return false;
    }
    // Record sets and analyses are matched by position alone, so the reader must deliver its sets
    // in the order of RecordAnalyses::All() and no more of them than it has entries.
    for (size_t i = 0; i < records.size(); ++i)
    {
        RecordFile& table = outStudy.Sources.emplace_back();
        table.Kind = &RecordAnalyses::All()[i];
        table.Path = table.Kind->Type.Table;
        table.Records = std::move(records[i]);
        outStudy.Checks.push_back(FileCheck::Of(table));
    }
    // A row that is no record is a finding of its table.
    for (const DatabaseRecordReader::SkippedRow& row : skipped)
    {
        // A check of a database table carries the table's name as its Path, which is what ties a
        // skipped row to it.
        for (FileCheck& check : outStudy.Checks)
        {
            if (check.Path == row.Table)
            {
                check.Findings.push_back({row.Row, row.GUID, "", "left out: " + row.Reason});
            }
        }
    }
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
    // Starting blank drops the checks of an earlier read and sets SentIsKnown back to true; a read
    // that returns false leaves the study empty.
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
        outStudy.Checks.push_back(FileCheck::Streamed(path));
    }
    outStudy.Description = Count(paths.size(), "record file", "record files");
    return true;
}
