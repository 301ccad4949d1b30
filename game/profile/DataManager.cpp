#include "DataManager.h"

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "game/common/Constants.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <unistd.h>

void DataManager::DeleteFile(const std::string& inFileName)
{
    if (::unlink(FullPath(inFileName).c_str()) == 0)
    {
        Log::Info("DELETED " + inFileName);
        return;
    }
    if (errno != ENOENT)
    {
        throw std::runtime_error("Cannot delete " + FullPath(inFileName) + ": " + std::strerror(errno));
    }
    Log::Info(inFileName + " NOT FOUND");
}

std::string DataManager::FullPath(const std::string& inFileName)
{
    return Constants::FILE_PATH() + inFileName;
}

std::optional<std::string> DataManager::GetJSONText(const std::string& inFileName)
{
    return TextFile::Read(FullPath(inFileName));
}

void DataManager::WriteTextToFile(const std::string& inJSONText, const std::string& inFileName)
{
    TextFile::WriteAtomically(FullPath(inFileName), inJSONText);
}

void DataManager::SetAside(const std::string& inFileName, const std::string& inProblem)
{
    const std::string path = FullPath(inFileName);
    const std::string aside = TextFile::MoveAside(path);
    Log::Error(path + " cannot be read as its record (" + inProblem + "); moved it to " + aside);
}
