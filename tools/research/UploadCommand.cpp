#include "UploadCommand.h"

#include "engine/core/TextFile.h"
#include "engine/platform/FolderLock.h"
#include "game/common/Constants.h"
#include "game/profile/JSONUtils.h"
#include "game/research/DeploymentSettings.h"
#include "game/research/RecordTypes.h"
#include "game/research/UploadWorker.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>

namespace
{
constexpr int EXIT_SENT = 0;
constexpr int EXIT_NOT_SENT = 1;
constexpr int EXIT_USAGE = 2;

constexpr const char* USAGE =
    "usage: solvenne upload --data-dir DIR --db-config FILE\n"
    "\n"
    "Sends every record of MemoryListPacketData.json and MatchingPacketData.json in DIR to the research\n"
    "database that the deployment settings FILE names, as the game's upload does; DIR is only read.\n"
    "\n"
    "Exit status: 0 when the records were sent; 1 when nothing was sent (no record in DIR, a record file\n"
    "that cannot be read, a field too long for its database column, a failed upload); 2 when the command\n"
    "line is wrong or FILE is missing, unreadable or incomplete.\n";

constexpr const char* NOT_SENT = "Data could not be sent: ";

// The rows of a list file; none when the file does not exist. Unreadable ones are reported, not moved aside
// as the game does: the folder is the researcher's copy.
bool ReadRecords(const std::string& inPath, const RecordType& inType,
                 std::optional<std::vector<ResearchRow>>& outRows, std::string& outError)
{
    try
    {
        const std::optional<std::string> text = FolderLock::ReadShared(inPath);
        if (text)
        {
            outRows = inType.RowsFromText(*text);
        }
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

// "neither A nor B" for two names, "none of A, B and C" for more. Names without their leading "/".
std::string NoneOf(const std::vector<RecordType>& inTypes)
{
    std::vector<std::string> names;
    for (const RecordType& type : inTypes)
    {
        names.push_back(type.FileName.substr(type.FileName.starts_with('/') ? 1 : 0));
    }
    if (names.size() == 1)
    {
        return names[0] + " does not exist";
    }
    if (names.size() == 2)
    {
        return "neither " + names[0] + " nor " + names[1] + " exists";
    }
    std::string text = "none of " + names[0];
    for (size_t i = 1; i + 1 < names.size(); ++i)
    {
        text += ", " + names[i];
    }
    return text + " and " + names.back() + " exists";
}

bool ParseArguments(const std::vector<std::string>& inArguments, std::string& outDataDir,
                    std::string& outConfig, std::string& outError)
{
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
    if (outDataDir.empty() || outConfig.empty())
    {
        outError = "--data-dir and --db-config are required";
        return false;
    }
    return true;
}

// The deployment settings of the file, or the reason they cannot serve. A file that does not exist is an
// error here, unlike in the game: the command was told to use it.
std::optional<DeploymentSettings> LoadSettings(const std::string& inFile, std::string& outError)
{
    try
    {
        if (!TextFile::Read(inFile))
        {
            outError = "the settings file " + inFile + " does not exist";
            return std::nullopt;
        }
    }
    catch (const std::runtime_error& error)
    {
        outError = std::string("the settings file cannot be read: ") + error.what();
        return std::nullopt;
    }
    DeploymentSettings settings = DeploymentSettings::Load(inFile);
    if (!settings.IsUsable())
    {
        outError = settings.Problem();
        return std::nullopt;
    }
    return settings;
}
} // namespace

int RunUploadCommand(const std::vector<std::string>& inArguments, std::ostream& outOutput,
                     std::ostream& outErrors)
{
    if (inArguments.size() == 1 && (inArguments[0] == "--help" || inArguments[0] == "-h"))
    {
        outOutput << USAGE;
        return EXIT_SENT;
    }
    std::string dataDir;
    std::string config;
    std::string error;
    if (!ParseArguments(inArguments, dataDir, config, error))
    {
        outErrors << "solvenne upload: " << error << "\n" << USAGE;
        return EXIT_USAGE;
    }
    std::optional<DeploymentSettings> settings = LoadSettings(config, error);
    if (!settings)
    {
        outErrors << NOT_SENT << error << "\n";
        return EXIT_USAGE;
    }
    if (!std::filesystem::is_directory(dataDir))
    {
        outErrors << NOT_SENT << dataDir << " is not a folder\n";
        return EXIT_NOT_SENT;
    }
    std::vector<DataSender::TableRows> tables;
    bool anyFile = false;
    bool anyRecord = false;
    for (const RecordType& type : RecordTypes::All())
    {
        std::optional<std::vector<ResearchRow>> rows;
        if (!ReadRecords(dataDir + type.FileName, type, rows, error))
        {
            outErrors << NOT_SENT << error << "\n";
            return EXIT_NOT_SENT;
        }
        anyFile = anyFile || rows.has_value();
        anyRecord = anyRecord || (rows && !rows->empty());
        tables.push_back({type.Table, type.FileName, rows.value_or(std::vector<ResearchRow>{})});
    }
    if (!anyFile)
    {
        outErrors << NOT_SENT << dataDir << " holds no record file: " << NoneOf(RecordTypes::All()) << "\n";
        return EXIT_NOT_SENT;
    }
    if (!anyRecord)
    {
        outErrors << NOT_SENT << "the record files of " << dataDir << " hold no records\n";
        return EXIT_NOT_SENT;
    }
    const std::shared_ptr<const UploadWorker::Job> job =
        UploadWorker::Start(std::move(*settings), std::move(tables));
    if (!job)
    {
        outErrors << NOT_SENT << "another upload is still running\n";
        return EXIT_NOT_SENT;
    }
    UploadWorker::Wait();
    for (const std::string& note : job->LeftOut)
    {
        (job->Failed ? outErrors : outOutput) << note << "\n";
    }
    if (job->Failed)
    {
        outErrors << NOT_SENT << job->Error << "\n";
        return EXIT_NOT_SENT;
    }
    outOutput << "Data sent successfully\n";
    return EXIT_SENT;
}
