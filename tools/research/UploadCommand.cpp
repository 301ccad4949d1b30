/*
 * Runs the upload as one pass of checks followed by one send. Arguments and settings are checked
 * first, then the data folder, and the record files of all known types are read before anything is
 * sent, so an unreadable file stops the whole upload. The settings then choose the route: a
 * service sender that is polled until done, or a direct database call that blocks. Both routes end
 * in the same report of outcome, counts and time. Helpers return their reason through an error
 * string, and the main function prints it and picks the exit code.
 */
#include "UploadCommand.h"

#include "engine/core/TextFile.h"
#include "engine/platform/FolderLock.h"
#include "game/common/Constants.h"
#include "game/profile/JSONUtils.h"
#include "game/research/DataSender.h"
#include "game/research/DeploymentSettings.h"
#include "game/research/RecordTypes.h"
#include "game/research/ServiceRecordSender.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <thread>

namespace
{
// These values are also spelled out in the usage text below, so the two must change together.
constexpr int EXIT_SENT = 0;
constexpr int EXIT_NOT_SENT = 1;
constexpr int EXIT_USAGE = 2;

constexpr const char* USAGE =
    "usage: solvenne upload --data-dir DIR --db-config FILE [--dry-run]\n"
    "\n"
    "Sends every record of the tasks' record files in DIR (MemoryListPacketData.json,\n"
    "MatchingPacketData.json and those of any other task the program knows) to the research\n"
    "database, or through the upload service, that the deployment settings FILE names, as the game's\n"
    "upload does; DIR is only read. It prints the records sent per task, how many of the rows they replace\n"
    "were already on the server, and the time taken. --dry-run does all of it, the server's statements\n"
    "included, and then rolls them back, so that nothing is written.\n"
    "\n"
    "Exit status: 0 when the records were sent; 1 when nothing was sent (no record in DIR, a record file\n"
    "that cannot be read, a field too long for its database column, a failed upload); 2 when the command\n"
    "line is wrong or FILE is missing, unreadable or incomplete.\n";

// Pause between two looks at the service sender: short enough not to distort the printed time
// noticeably, long enough not to keep a processor busy.
constexpr std::chrono::milliseconds POLL_INTERVAL{5};

// Starts every failure message except those about a wrong command line, which are followed by the
// usage instead.
constexpr const char* NOT_SENT = "Data could not be sent: ";
constexpr const char* DRY_RUN = "--dry-run";

std::string Count(int64_t inCount, const char* inOne, const char* inMany)
{
    // Zero takes the plural form.
    return std::to_string(inCount) + " " + (inCount == 1 ? inOne : inMany);
}

// What an upload did, task by task: the records it sent and how many of them the server already held.
void PrintCounts(const std::vector<DataSender::TableCount>& inCounts, bool inDryRun, std::ostream& outOutput)
{
    for (const DataSender::TableCount& count : inCounts)
    {
        // The counts carry a table name, which is looked up among the known types to find a
        // readable record name. The iterators come from separate calls, so All() has to return the
        // same list each time.
        const auto type = std::find_if(RecordTypes::All().begin(), RecordTypes::All().end(),
                                       [&](const RecordType& inType) { return inType.Table == count.Table; });
        // A type that is unknown or has no record name is described by its table instead. Just the
        // singular is tested, so a type that has one needs its plural too.
        const bool named = type != RecordTypes::All().end() && !type->RecordName.empty();
        const std::string one = named ? type->RecordName : "record of " + count.Table;
        const std::string many = named ? type->RecordsName : "records of " + count.Table;
        const int64_t there = count.AlreadyThere;
        // For three records of a table T, one of them already there, a real run prints "3 records
        // of T sent (1 was already on the server and was replaced)" and a dry run "3 records of T
        // to send (1 is already on the server and would be replaced)".
        outOutput << "  " << Count(count.Sent, one.c_str(), many.c_str()) << (inDryRun ? " to send (" : " sent (")
                  << there << (inDryRun ? (there == 1 ? " is" : " are") : (there == 1 ? " was" : " were"))
                  << " already on the server and " << (inDryRun ? "would be" : (there == 1 ? "was" : "were"))
                  << " replaced)\n";
    }
}

void PrintSeconds(double inSeconds, std::ostream& outOutput)
{
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", inSeconds);
    outOutput << "  in " << seconds << " s\n";
}

// The rows of a list file; none when the file does not exist. Unreadable ones are reported, not moved aside
// as the game does: the folder is the researcher's copy.
bool ReadRecords(const std::string& inPath, const RecordType& inType,
                 std::optional<std::vector<ResearchRow>>& outRows, std::string& outText,
                 std::string& outError)
{
    try
    {
        const std::optional<std::string> text = FolderLock::ReadShared(inPath);
        // A missing file is a success that leaves outRows without a value, which the caller tells
        // apart from a file with an empty list.
        if (text)
        {
            // Parsed before the text is stored, so a parse error leaves both outputs untouched.
            outRows = inType.RowsFromText(*text);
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

// "neither A nor B" for two names, "none of A, B and C" for more. Names without their leading "/".
std::string NoneOf(const std::vector<RecordType>& inTypes)
{
    std::vector<std::string> names;
    for (const RecordType& type : inTypes)
    {
        // The file names can start with "/" because they are appended straight to the folder; in a
        // message it would read as an absolute path.
        names.push_back(type.FileName.substr(type.FileName.starts_with('/') ? 1 : 0));
    }
    // The list must not be empty, as the first name is used from here on without a check.
    if (names.size() == 1)
    {
        return names[0] + " does not exist";
    }
    if (names.size() == 2)
    {
        return "neither " + names[0] + " nor " + names[1] + " exists";
    }
    std::string text = "none of " + names[0];
    // Covers the names between the first and the last: A, B and C gives "none of A", then ", B"
    // here, then " and C exists".
    for (size_t i = 1; i + 1 < names.size(); ++i)
    {
        text += ", " + names[i];
    }
    return text + " and " + names.back() + " exists";
}

// Options may come in any order, and a repeated one overrides the earlier value. outDryRun is set
// but not cleared, so the caller must start it at false.
bool ParseArguments(const std::vector<std::string>& inArguments, std::string& outDataDir,
                    std::string& outConfig, bool& outDryRun, std::string& outError)
{
    for (size_t i = 0; i < inArguments.size(); ++i)
    {
        const std::string& name = inArguments[i];
        // Handled before the check for a value, since this option takes none.
        if (name == DRY_RUN)
        {
            outDryRun = true;
            continue;
        }
        if (name != "--data-dir" && name != "--db-config")
        {
            outError = "unknown option " + name;
            return false;
        }
        // The next argument is taken as the value whatever it looks like, and the increment below
        // skips it.
        if (i + 1 >= inArguments.size())
        {
            outError = name + " needs a value";
            return false;
        }
        (name == "--data-dir" ? outDataDir : outConfig) = inArguments[++i];
    }
    // An option given with an empty value counts as missing.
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
        // The content is not used here: this read just separates a missing or unreadable file from
        // one with unsuitable settings, each with its own message. Load() is then given the path.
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
    // A file that can be read may still lack what an upload needs; the settings object itself
    // supplies the reason.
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
    // Help is recognised as the sole argument; next to others it is rejected as an unknown option.
    if (inArguments.size() == 1 && (inArguments[0] == "--help" || inArguments[0] == "-h"))
    {
        outOutput << USAGE;
        return EXIT_SENT;
    }
    std::string dataDir;
    std::string config;
    std::string error;
    bool dryRun = false;
    if (!ParseArguments(inArguments, dataDir, config, dryRun, error))
    {
        outErrors << "solvenne upload: " << error << "\n" << USAGE;
        return EXIT_USAGE;
    }
    // Checked before the data folder, so when both are wrong the exit code is 2 rather than 1.
    std::optional<DeploymentSettings> settings = LoadSettings(config, error);
    if (!settings)
    {
        outErrors << NOT_SENT << error << "\n";
        return EXIT_USAGE;
    }
    // Tested on its own because ReadRecords treats missing files as normal: a mistyped folder
    // would otherwise be reported as one without record files.
    if (!std::filesystem::is_directory(dataDir))
    {
        outErrors << NOT_SENT << dataDir << " is not a folder\n";
        return EXIT_NOT_SENT;
    }
    UploadRecords records;
    // Two flags, because a folder without record files and one whose files are all empty lists get
    // different messages.
    bool anyFile = false;
    bool anyRecord = false;
    for (const RecordType& type : RecordTypes::All())
    {
        std::optional<std::vector<ResearchRow>> rows;
        std::string text;
        // Joined without a separator, so the type's file name has to bring its own leading "/".
        // Returning at the first failure means that nothing has been sent yet.
        if (!ReadRecords(dataDir + type.FileName, type, rows, text, error))
        {
            outErrors << NOT_SENT << error << "\n";
            return EXIT_NOT_SENT;
        }
        anyFile = anyFile || rows.has_value();
        anyRecord = anyRecord || (rows && !rows->empty());
        // Each known type gets an entry, with no rows and an empty text if its file is missing.
        // The text is kept beside the parsed rows for the service sender, which is given the whole
        // structure.
        records.Files.push_back(
            {{type.Table, type.FileName, rows.value_or(std::vector<ResearchRow>{})}, std::move(text)});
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
    // Started after the files are read, so the printed time covers the sending and not the
    // parsing.
    const auto start = std::chrono::steady_clock::now();
    const auto secondsSinceStart = [&]
    { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    if (settings->UsesService())
    {
        ServiceRecordSender sender(*settings, records, dryRun);
        // A command has no frames: it looks every few milliseconds instead.
        while (!sender.IsDone())
        {
            std::this_thread::sleep_for(POLL_INTERVAL);
        }
        // Asked after the loop has ended, when the outcome is settled.
        if (sender.Failed())
        {
            outErrors << NOT_SENT << sender.Error() << "\n";
            return EXIT_NOT_SENT;
        }
        outOutput << (dryRun ? "Dry run: nothing was written\n" : "Data sent successfully\n");
        // The counts may be absent after a successful upload; then just the outcome and the time
        // are printed.
        if (sender.Counts())
        {
            PrintCounts(*sender.Counts(), dryRun, outOutput);
        }
        PrintSeconds(secondsSinceStart(), outOutput);
        return EXIT_SENT;
    }
    // With the database a command needs no frame loop: the upload runs here, and the union upload's own
    // transaction keeps a dry run from writing.
    std::vector<DataSender::TableRows> tables;
    for (UploadRecords::File& file : records.Files)
    {
        // Moves the rows out, so records must not be used for its rows after this loop. The file
        // texts are not needed on this route.
        tables.push_back(std::move(file.Rows));
    }
    std::vector<DataSender::TableCount> counts;
    std::vector<std::string> leftOut;
    // Blocks until the upload has finished or failed. It fills counts for the report, error for a
    // failure and leftOut with notes that are printed in either case.
    const bool sent = DataSender::SendTables(*settings, std::move(tables), dryRun, counts, error, &leftOut);
    // Printed before the outcome, to the normal output on success and to the error output on
    // failure, so that the notes stay with the message they belong to.
    for (const std::string& note : leftOut)
    {
        (sent ? outOutput : outErrors) << note << "\n";
    }
    if (!sent)
    {
        outErrors << NOT_SENT << error << "\n";
        return EXIT_NOT_SENT;
    }
    // The same wording as on the service route, so the output does not depend on which route the
    // settings chose.
    outOutput << (dryRun ? "Dry run: nothing was written\n" : "Data sent successfully\n");
    PrintCounts(counts, dryRun, outOutput);
    PrintSeconds(secondsSinceStart(), outOutput);
    return EXIT_SENT;
}
