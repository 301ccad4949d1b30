#include "RecordFile.h"

#include "engine/core/TextFile.h"
#include "game/profile/JSONUtils.h"

#include <filesystem>
#include <stdexcept>

namespace
{
// The kind of the first record, told by the first member name of either kind. A member name is a quoted name
// followed by a colon; inside a JSON string the closing quote would be escaped, so a word cannot look like
// one. The search ends within the first record.
std::optional<eRecordKind> KindOf(const std::string& inPath, const std::string& inText)
{
    constexpr std::pair<std::string_view, eRecordKind> MEMBERS[] = {{"WordPool", eRecordKind::MemoryList},
                                                                    {"WordsShown", eRecordKind::MemoryList},
                                                                    {"GridSize", eRecordKind::Matching},
                                                                    {"Turns", eRecordKind::Matching}};
    for (size_t at = inText.find('"'); at != std::string::npos; at = inText.find('"', at + 1))
    {
        for (const auto& [name, kind] : MEMBERS)
        {
            const size_t end = at + 1 + name.size();
            if (inText.compare(at + 1, name.size(), name) == 0 && end < inText.size() && inText[end] == '"')
            {
                const size_t next = inText.find_first_not_of(" \t\r\n", end + 1);
                if (next != std::string::npos && inText[next] == ':')
                {
                    return kind;
                }
            }
        }
    }
    // The game's names, also with a copy number added by a share ("MatchingPacketData (1).json").
    const std::string name = std::filesystem::path(inPath).filename().string();
    if (name.starts_with("MemoryList"))
    {
        return eRecordKind::MemoryList;
    }
    if (name.starts_with("Matching"))
    {
        return eRecordKind::Matching;
    }
    return std::nullopt;
}

// The parser's message without its internal error code.
std::string Readable(const std::string& inMessage)
{
    const size_t code = inMessage.find("[json.exception.");
    const size_t end = code == std::string::npos ? code : inMessage.find("] ", code);
    return end == std::string::npos ? inMessage : inMessage.substr(0, code) + inMessage.substr(end + 2);
}
} // namespace

RecordFile RecordFile::Read(const std::string& inPath)
{
    const std::optional<std::string> text = TextFile::Read(inPath);
    if (!text)
    {
        throw std::runtime_error(inPath + " does not exist");
    }
    RecordFile file;
    file.Path = inPath;
    file.Kind = KindOf(inPath, *text);
    // An empty file, as an interrupted write of the game leaves it, holds no records, as in the game.
    try
    {
        if (file.Kind == eRecordKind::Matching)
        {
            file.Matching =
                JSONUtils::FromJSON<MatchingPacket>(*text).value_or(std::vector<MatchingPacket>{});
        }
        else
        {
            // Read even when the kind is unknown, so that a text that is no record list is reported.
            file.MemoryList =
                JSONUtils::FromJSON<MemoryListPacket>(*text).value_or(std::vector<MemoryListPacket>{});
        }
    }
    catch (const JSONShapeError& error)
    {
        file.Damage = Readable(error.what());
        file.MemoryList.clear();
    }
    if (!file.Kind && !file.MemoryList.empty())
    {
        file.Damage = "its records are neither memory list answers nor matching boards";
        file.MemoryList.clear();
    }
    return file;
}
