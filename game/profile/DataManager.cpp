#include "DataManager.h"

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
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
    WriteTextToFile(inJSONText, inFileName);
    if (const auto identity = IdentityOf(path))
    {
        g_knownLists[path] = KnownList{*identity, std::move(inJSONText)};
    }
}
