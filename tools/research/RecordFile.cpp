#include "RecordFile.h"

#include "RecordAnalyses.h"

#include "engine/core/TextFile.h"
#include "engine/platform/FolderLock.h"
#include "game/profile/JSONUtils.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <stdexcept>

namespace
{
// Whether the root object of a JSON text has an "Items" member. Only the root's own member names count: a
// scan that knows strings and depth, for text the reader has already taken as JSON.
bool HasItemsMember(std::string_view inText)
{
    int depth = 0;
    for (size_t at = 0; at < inText.size(); ++at)
    {
        const char character = inText[at];
        if (character == '"')
        {
            const size_t start = at + 1;
            for (++at; at < inText.size() && inText[at] != '"'; ++at)
            {
                at += inText[at] == '\\' ? 1 : 0;
            }
            const size_t next = inText.find_first_not_of(" \t\r\n", at + 1);
            if (depth == 1 && next != std::string_view::npos && inText[next] == ':' &&
                inText.substr(start, at - start) == "Items")
            {
                return true;
            }
        }
        else if (character == '{' || character == '[')
        {
            ++depth;
        }
        else if (character == '}' || character == ']')
        {
            --depth;
        }
    }
    return false;
}

// The reader names the place of a syntax error by its byte; a researcher opens the file in an editor, which
// shows lines and columns, so the place is given as both. The column counts characters, not bytes.
std::string WithLineAndColumn(const std::string& inMessage, const std::string& inText)
{
    constexpr std::string_view marker = "at byte ";
    const size_t at = inMessage.find(marker);
    if (at == std::string::npos)
    {
        return inMessage;
    }
    const size_t digits = at + marker.size();
    size_t byte = 0;
    const auto [end, error] =
        std::from_chars(inMessage.data() + digits, inMessage.data() + inMessage.size(), byte);
    if (error != std::errc())
    {
        return inMessage;
    }
    // The bytes read up to and including the offending one; the end of the text counts as one more.
    const std::string_view read(inText.data(), std::min(byte, inText.size()));
    const std::string_view before = read.substr(0, read.empty() ? 0 : read.size() - 1);
    const size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    const size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
    const size_t column =
        static_cast<size_t>(std::count_if(read.begin() + static_cast<std::ptrdiff_t>(lineStart), read.end(),
                                          [](char inByte)
                                          { return (static_cast<unsigned char>(inByte) & 0xC0) != 0x80; })) +
        (byte > inText.size() ? 1 : 0);
    return inMessage.substr(0, at) + "at line " + std::to_string(line) + ", column " +
           std::to_string(column) + " (byte " + std::to_string(byte) + ")" +
           inMessage.substr(static_cast<size_t>(end - inMessage.data()));
}
} // namespace

RecordFile RecordFile::Read(const std::string& inPath)
{
    const std::optional<std::string> text = FolderLock::ReadShared(inPath);
    if (!text)
    {
        throw std::runtime_error(inPath + " does not exist");
    }
    RecordFile file;
    file.Path = inPath;
    const RecordAnalysis* kindByMembers = KindOfRecords(*text);
    file.Kind = kindByMembers ? kindByMembers : RecordAnalyses::OfFileName(inPath);
    // Read even when the kind is unknown, so that a text that is no record list is reported.
    const RecordAnalysis& reader = file.Kind ? *file.Kind : RecordAnalyses::All().front();
    // An empty file, as an interrupted write of the game leaves it, holds no records, as in the game.
    try
    {
        file.Records = reader.Parse(*text);
    }
    catch (const JSONShapeError& error)
    {
        file.Damage = WithLineAndColumn(error.what(), *text);
        file.Records = RecordSet();
        file.WholeRecordsBeforeDamage = reader.WholeRecordsBefore(*text);
    }
    // A name tells the kind of an empty list only: records without a member of their kind are of no kind.
    if (!kindByMembers && file.RecordCount() > 0)
    {
        std::vector<std::string> kinds;
        for (const RecordAnalysis& analysis : RecordAnalyses::All())
        {
            kinds.push_back(analysis.Type.RecordsName.empty() ? analysis.Type.Table
                                                              : analysis.Type.RecordsName);
        }
        file.Damage = "its records are " + RecordAnalyses::NeitherNor(kinds);
        file.Records = RecordSet();
    }
    // Any other JSON object reads as an empty list; the profile or progress file given by mistake is no list.
    if (file.Damage.empty() && file.RecordCount() == 0 && !text->empty() && !HasItemsMember(*text))
    {
        file.Damage = "it is not a list of records: it has no \"Items\" list";
    }
    return file;
}

const RecordAnalysis* RecordFile::KindOfRecords(const std::string& inText)
{
    return RecordAnalyses::OfRecords(inText);
}

const RecordAnalysis* RecordFile::KindOf(const std::string& inPath, const std::string& inText)
{
    const RecordAnalysis* byMembers = KindOfRecords(inText);
    return byMembers ? byMembers : RecordAnalyses::OfFileName(inPath);
}
