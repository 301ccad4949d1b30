#include "UploadCommand.h"

#include "engine/core/TextFile.h"
#include "game/common/Constants.h"
#include "game/profile/JSONUtils.h"
#include "game/research/DeploymentSettings.h"
#include "game/research/RecordSender.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <thread>

namespace
{
constexpr int EXIT_SENT = 0;
constexpr int EXIT_NOT_SENT = 1;
constexpr int EXIT_USAGE = 2;

constexpr const char* USAGE =
    "usage: solvenne upload --data-dir DIR --db-config FILE\n"
    "\n"
    "Sends every record of MemoryListPacketData.json and MatchingPacketData.json in DIR to the research\n"
    "database, or through the upload service, that the deployment settings FILE names, as the game's\n"
    "upload does; DIR is only read.\n"
    "\n"
    "Exit status: 0 when the records were sent; 1 when nothing was sent (no record in DIR, a record file\n"
    "that cannot be read, a field too long for its database column, a failed upload); 2 when the command\n"
    "line is wrong or FILE is missing, unreadable or incomplete.\n";

constexpr std::chrono::milliseconds POLL_INTERVAL{5};

constexpr const char* NOT_SENT = "Data could not be sent: ";

// The records of a list file; none when the file does not exist. Unreadable ones are reported, not moved
// aside as the game does: the folder is the researcher's copy.
template <class Packet>
bool ReadRecords(const std::string& inPath, std::optional<std::vector<Packet>>& outRecords,
                 std::string& outText, std::string& outError)
{
    try
    {
        const std::optional<std::string> text = TextFile::Read(inPath);
        if (text)
        {
            outRecords = JSONUtils::FromJSON<Packet>(*text).value_or(std::vector<Packet>{});
            outText = *text;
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
    std::optional<std::vector<MemoryListPacket>> memoryList;
    std::optional<std::vector<MatchingPacket>> matching;
    UploadRecords records;
    if (!ReadRecords(dataDir + Constants::FILE_NAME_MEMORYLISTPACKET, memoryList, records.MemoryListText,
                     error) ||
        !ReadRecords(dataDir + Constants::FILE_NAME_MATCHINGPACKET, matching, records.MatchingText, error))
    {
        outErrors << NOT_SENT << error << "\n";
        return EXIT_NOT_SENT;
    }
    if (!memoryList && !matching)
    {
        // The names without their leading "/".
        outErrors << NOT_SENT << dataDir << " holds no record file: neither "
                  << Constants::FILE_NAME_MEMORYLISTPACKET + 1 << " nor "
                  << Constants::FILE_NAME_MATCHINGPACKET + 1 << " exists\n";
        return EXIT_NOT_SENT;
    }
    if ((!memoryList || memoryList->empty()) && (!matching || matching->empty()))
    {
        outErrors << NOT_SENT << "the record files of " << dataDir << " hold no records\n";
        return EXIT_NOT_SENT;
    }
    records.MemoryList = memoryList.value_or(std::vector<MemoryListPacket>{});
    records.Matching = matching.value_or(std::vector<MatchingPacket>{});
    const std::unique_ptr<RecordSender> sender = RecordSender::Start(*settings, std::move(records));
    if (!sender)
    {
        outErrors << NOT_SENT << "another upload is still running\n";
        return EXIT_NOT_SENT;
    }
    // A command has no frames: it looks every few milliseconds instead.
    while (!sender->IsDone())
    {
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    if (sender->Failed())
    {
        outErrors << NOT_SENT << sender->Error() << "\n";
        return EXIT_NOT_SENT;
    }
    outOutput << "Data sent successfully\n";
    return EXIT_SENT;
}
