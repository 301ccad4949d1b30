#include "DataManager.h"

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "engine/platform/DataFolder.h"
#include "game/common/Constants.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
struct FileIdentity
{
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    timespec Modified{};
    timespec Changed{};

    bool operator==(const FileIdentity& inOther) const
    {
        return Device == inOther.Device && Inode == inOther.Inode && Size == inOther.Size &&
               Modified.tv_sec == inOther.Modified.tv_sec && Modified.tv_nsec == inOther.Modified.tv_nsec &&
               Changed.tv_sec == inOther.Changed.tv_sec && Changed.tv_nsec == inOther.Changed.tv_nsec;
    }
};

struct KnownList
{
    FileIdentity Identity;
    std::string Text;
};

// Keyed by full path.
std::map<std::string, KnownList> g_knownLists;

std::optional<FileIdentity> IdentityOf(const std::string& inPath)
{
    struct stat info
    {
    };
    if (::stat(inPath.c_str(), &info) != 0)
    {
        return std::nullopt;
    }
    return FileIdentity{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}
} // namespace

void DataManager::DeleteFile(const std::string& inFileName)
{
    g_knownLists.erase(FullPath(inFileName));
    if (!DataFolder::IsWritable())
    {
        Log::Warning(FullPath(inFileName) + " is not deleted. " + DataFolder::WriteProblem());
        return;
    }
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

std::optional<std::string> DataManager::GetReadableText(const std::string& inFileName)
{
    std::optional<std::string> text;
    try
    {
        text = GetJSONText(inFileName);
    }
    catch (const UnsuitableFileError& error)
    {
        SetAside(inFileName, error.what());
        return std::nullopt;
    }
    if (text && text->empty())
    {
        return std::nullopt;
    }
    return text;
}

bool DataManager::WriteTextToFile(const std::string& inJSONText, const std::string& inFileName)
{
    if (!DataFolder::IsWritable())
    {
        Log::Warning(FullPath(inFileName) + " is not saved. " + DataFolder::WriteProblem());
        return false;
    }
    TextFile::WriteAtomically(FullPath(inFileName), inJSONText);
    return true;
}

std::optional<std::string> DataManager::SetAside(const std::string& inFileName, const std::string& inProblem)
{
    const std::string path = FullPath(inFileName);
    if (!DataFolder::IsWritable())
    {
        Log::Error(path + " cannot be read as its record (" + inProblem +
                   "); it stays in place, since the data folder cannot be written");
        return std::nullopt;
    }
    const std::string aside = TextFile::MoveAside(path);
    Log::Error(path + " cannot be read as its record (" + inProblem + "); moved it to " + aside);
    return aside;
}

void DataManager::ReportDefaultedFields(const std::string& inFileName,
                                        const std::vector<std::string>& inProblems)
{
    for (const std::string& problem : inProblems)
    {
        Log::Warning(FullPath(inFileName) + ": " + problem + "; the field keeps its default");
    }
}

void DataManager::ReportCarried(const std::string& inFileName, std::size_t inCount,
                                const std::string& inAside)
{
    if (inCount == 0)
    {
        Log::Warning("No whole record could be carried from " + inAside + " into a new " +
                     FullPath(inFileName));
        return;
    }
    Log::Info("Carried " + std::to_string(inCount) + (inCount == 1 ? " record" : " records") + " from " +
              inAside + " into a new " + FullPath(inFileName));
}

std::optional<std::string> DataManager::TakeKnownListText(const std::string& inFileName)
{
    const auto known = g_knownLists.find(FullPath(inFileName));
    if (known == g_knownLists.end())
    {
        return std::nullopt;
    }
    std::optional<std::string> text;
    if (IdentityOf(known->first) == known->second.Identity)
    {
        text = std::move(known->second.Text);
    }
    g_knownLists.erase(known);
    return text;
}

void DataManager::WriteListText(std::string inJSONText, const std::string& inFileName)
{
    const std::string path = FullPath(inFileName);
    g_knownLists.erase(path);
    if (!WriteTextToFile(inJSONText, inFileName))
    {
        return;
    }
    if (const auto identity = IdentityOf(path))
    {
        g_knownLists[path] = KnownList{*identity, std::move(inJSONText)};
    }
}
