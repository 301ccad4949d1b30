#include "RecordFileGuard.h"

#include "RecordFile.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace
{
bool IsRecordFile(const std::string& inPath)
{
    try
    {
        const RecordFile file = RecordFile::Read(inPath);
        return file.Damage.empty() && file.Kind != nullptr;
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
