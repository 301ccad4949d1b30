#include "UploadBody.h"

#include "game/common/Constants.h"
#include "game/profile/JSONUtils.h"
#include "game/research/ResearchRow.h"
#include "tools/research/RecordChecker.h"

#include <nlohmann/json.hpp>

namespace
{
// The record member a shape error names: its path runs up to the first ":", the member up to a "." or "[".
std::string MemberOf(const std::string& inShapeError)
{
    const std::string path = inShapeError.substr(0, inShapeError.find(':'));
    return path.substr(0, path.find_first_of(".["));
}

template <class Packet>
std::optional<UploadRejection> ReadFile(const std::string& inFile, const nlohmann::json& inContent,
                                        std::vector<Packet>& outRecords)
{
    if (!inContent.is_object() || !inContent.contains("Items") || !inContent["Items"].is_array())
    {
        return UploadRejection{"the file's JSON is not an object with a list \"Items\"", inFile, {}, "Items"};
    }
    const nlohmann::json& items = inContent["Items"];
    for (size_t i = 0; i < items.size(); ++i)
    {
        Packet record;
        try
        {
            record = JSONUtils::RecordFromJSON<Packet>(items[i].dump());
        }
        catch (const JSONShapeError& error)
        {
            return UploadRejection{error.what(), inFile, i, MemberOf(error.what())};
        }
        const std::vector<RecordChecker::Finding> findings = RecordChecker::Findings(record);
        if (!findings.empty())
        {
            return UploadRejection{findings.front().Problem, inFile, i, findings.front().Field};
        }
        const ResearchRow row(record, i);
        if (const std::optional<ResearchRow::TooLongField> field = row.FirstTooLongField())
        {
            return UploadRejection{row.FindTooLongField(inFile), inFile, i, std::string(field->Column)};
        }
        outRecords.push_back(std::move(record));
    }
    return std::nullopt;
}
} // namespace

std::optional<UploadRejection> UploadBody::Read(const std::string& inBody, UploadBody& outBody)
{
    // Without exceptions: the parser's message quotes the body, which the caller might log.
    const nlohmann::json json = nlohmann::json::parse(inBody, nullptr, false);
    if (json.is_discarded() || !json.is_object())
    {
        return UploadRejection{"the body is not a JSON object", "", {}, ""};
    }
    if (!json.contains("Installation") || !json["Installation"].is_string() ||
        !RecordChecker::IsIdentifier(json["Installation"].get<std::string>()))
    {
        return UploadRejection{"\"Installation\" is not an installation identifier (32 hexadecimal digits)",
                               "",
                               {},
                               "Installation"};
    }
    if (!json.contains("Records") || !json["Records"].is_object())
    {
        return UploadRejection{"\"Records\" is not an object of record files", "", {}, "Records"};
    }
    outBody.Installation = json["Installation"].get<std::string>();
    // The names without their leading "/".
    const std::string memoryListFile = Constants::FILE_NAME_MEMORYLISTPACKET + 1;
    const std::string matchingFile = Constants::FILE_NAME_MATCHINGPACKET + 1;
    for (const auto& [file, content] : json["Records"].items())
    {
        std::optional<UploadRejection> rejection;
        if (file == memoryListFile)
        {
            rejection = ReadFile(file, content, outBody.MemoryList);
        }
        else if (file == matchingFile)
        {
            rejection = ReadFile(file, content, outBody.Matching);
        }
        else
        {
            rejection = UploadRejection{"not a record file: only " + memoryListFile + " and " + matchingFile +
                                            " are taken",
                                        file,
                                        {},
                                        ""};
        }
        if (rejection)
        {
            return rejection;
        }
    }
    return std::nullopt;
}
