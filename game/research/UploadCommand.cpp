/*
 * Runs an upload from the command line: the options are parsed, both record files are read into
 * memory, and their records go to UploadWorker, whose job tells how the sending ended. A step that
 * fails prints its reason to the error stream and ends the command with 1, so nothing is sent
 * unless both files could be read.
 */
#include "UploadCommand.h"

#include "DeploymentSettings.h"
#include "UploadWorker.h"
#include "engine/core/TextFile.h"
#include "game/common/Constants.h"
#include "game/profile/JSONUtils.h"

#include <filesystem>
#include <ostream>
#include <stdexcept>

namespace
{
constexpr const char* USAGE = "usage: solvenne upload --data-dir DIR --db-config FILE\n";

// A missing or empty file holds no records. Unreadable ones are reported, not moved aside as the game does:
// the folder is the researcher's copy.
template <class Packet>
bool ReadRecords(const std::string& inPath, std::vector<Packet>& outRecords, std::string& outError)
{
    // A shape error gets the path put in front, so that the user knows which of the two files is
    // meant.
    try
    {
        const std::optional<std::string> text = TextFile::Read(inPath);
        outRecords =
            text ? JSONUtils::FromJSON<Packet>(*text).value_or(std::vector<Packet>{}) : std::vector<Packet>{};
        return true;
    }
    catch (const JSONShapeError& error)
    {
        outError = inPath + " is not a list of records: " + error.what();
    }
    catch (const std::runtime_error& error)
    {
        outError = error.what();
    }
    return false;
}

bool ParseArguments(const std::vector<std::string>& inArguments, std::string& outDataDir,
                    std::string& outConfig, std::string& outError)
{
    // Options come in pairs of name and value, hence the step of two. With "--data-dir d
    // --db-config", i is 2 at the last name and index 3 is past the end, so its value is reported
    // as missing. An option given twice keeps its last value.
    for (size_t i = 0; i < inArguments.size(); i += 2)
    {
        const std::string& name = inArguments[i];
        if (name != "--data-dir" && name != "--db-config")
        {
            outError = "unknown option " + name;
            return false;
        }
        if (i + 1 >= inArguments.size())
        {
            outError = name + " needs a value";
            return false;
        }
        (name == "--data-dir" ? outDataDir : outConfig) = inArguments[i + 1];
    }
    // An option given with an empty value counts as missing too.
    if (outDataDir.empty() || outConfig.empty())
    {
        outError = "--data-dir and --db-config are required";
        return false;
    }
    return true;
}
} // namespace

int RunUploadCommand(const std::vector<std::string>& inArguments, std::ostream& outOutput,
                     std::ostream& outErrors)
{
    std::string dataDir;
    std::string config;
    std::string error;
    if (!ParseArguments(inArguments, dataDir, config, error))
    {
        outErrors << error << "\n" << USAGE;
        return 1;
    }
    // Checked before reading, because ReadRecords takes a missing file for an empty one and a
    // mistyped folder would pass as one without records.
    if (!std::filesystem::is_directory(dataDir))
    {
        outErrors << "Data could not be sent: " << dataDir << " is not a folder\n";
        return 1;
    }
    std::vector<MemoryListPacket> memoryList;
    std::vector<MatchingPacket> matching;
    if (!ReadRecords(dataDir + Constants::FILE_NAME_MEMORYLISTPACKET, memoryList, error) ||
        !ReadRecords(dataDir + Constants::FILE_NAME_MATCHINGPACKET, matching, error))
    {
        outErrors << "Data could not be sent: " << error << "\n";
        return 1;
    }
    const std::shared_ptr<const UploadWorker::Job> job =
        UploadWorker::Start(DeploymentSettings::Load(config), std::move(memoryList), std::move(matching));
    if (!job)
    {
        outErrors << "Data could not be sent: another upload is still running\n";
        return 1;
    }
    // The job's result may be read only once the thread has ended.
    UploadWorker::Wait();
    if (job->Failed)
    {
        outErrors << "Data could not be sent: " << job->Error << "\n";
        return 1;
    }
    outOutput << "Data sent successfully\n";
    return 0;
}
