#include "RecordFileGuard.h"

#include "RecordAnalysis.h"
#include "RecordStream.h"
#include "engine/core/TextFileReader.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace
{
// Whether the text begins as a JSON object (or is blank, as an emptied record file is), told from its start:
// a table written by an earlier run is never read whole just to learn that it is no record file.
bool MayBeRecordFile(const std::string& inPath)
{
    std::optional<TextFileReader> reader = TextFileReader::Open(inPath);
    std::string head;
    while (reader && reader->ReadInto(head, 4096) > 0)
    {
        const size_t start = head.find_first_not_of(" \t\r\n");
        if (start != std::string::npos)
        {
            return head[start] == '{';
        }
        head.clear();
    }
    return true;
}

// Read as the commands read, one record at a time.
bool IsRecordFile(const std::string& inPath)
{
    try
    {
        if (!MayBeRecordFile(inPath))
        {
            return false;
        }
        RecordStream stream(inPath);
        if (!stream.Damage().empty() || !stream.Kind())
        {
            return false;
        }
        return stream.Whole() || stream.Kind()->Stream(stream, [](const void*) {});
    }
    catch (const std::runtime_error&)
    {
        return false;
    }
}
} // namespace

bool RecordFileGuard::MayWrite(const std::vector<std::string>& inInputs, const std::string& inOutput,
                               std::string& outError)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(inOutput, error))
    {
        return true;
    }
    for (const std::string& input : inInputs)
    {
        if (std::filesystem::equivalent(input, inOutput, error))
        {
            outError = inOutput + " is one of the record files read; no command writes over a record file, "
                                  "so choose another output path";
            return false;
        }
    }
    if (IsRecordFile(inOutput))
    {
        outError = inOutput + " is a record file; no command writes over a record file, so choose another "
                              "output path";
        return false;
    }
    return true;
}
