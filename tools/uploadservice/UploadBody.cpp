/*
 * Reads an upload request's JSON into one list of rows per registered record type, or gives the
 * first reason to refuse it. UploadBody::Read checks the outer object and matches each file name
 * to its type, and ReadFile then turns the file's items into rows and has each one checked.
 * Reading stops at the first fault, so outBody may be partly filled after a rejection and is only
 * to be used when nothing is returned.
 */
#include "UploadBody.h"

#include "UploadRecordCheck.h"
#include "game/profile/JSONShapeError.h"
#include "game/research/RecordTypes.h"
#include "game/research/UploadRecords.h"
#include "tools/research/RecordChecker.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace
{
// The record member a shape error names: its path runs up to the first ":", the member up to a "." or "[".
std::string MemberOf(const std::string& inShapeError)
{
    // "Trials[3].Time: not a number" gives the path "Trials[3].Time" and then "Trials". When a
    // separator is missing, find gives npos and substr keeps the whole text.
    const std::string path = inShapeError.substr(0, inShapeError.find(':'));
    return path.substr(0, path.find_first_of(".["));
}

// A request names its files without their leading "/".
std::string NameInRequest(const RecordType& inType)
{
    return inType.FileName.substr(inType.FileName.starts_with('/') ? 1 : 0);
}

// Joins the names for the error message: three types read "a, b and c", two read "a and b".
std::string RegisteredNames()
{
    std::string names;
    const std::vector<RecordType>& types = RecordTypes::All();
    for (size_t i = 0; i < types.size(); ++i)
    {
        names += (i == 0 ? "" : i + 1 == types.size() ? " and " : ", ") + NameInRequest(types[i]);
    }
    return names;
}

// Appends the rows of one file to outRows, or returns the rejection for the first bad item with
// its index. Rows added before that item stay in outRows.
std::optional<UploadRejection> ReadFile(const std::string& inFile, const RecordType& inType,
                                        const nlohmann::json& inContent, std::vector<ResearchRow>& outRows)
{
    if (!inContent.is_object() || !inContent.contains("Items") || !inContent["Items"].is_array())
    {
        return UploadRejection{"the file's JSON is not an object with a list \"Items\"", inFile, {}, "Items"};
    }
    const nlohmann::json& items = inContent["Items"];
    outRows.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i)
    {
        // The row reader takes text, so the parsed item is written out again; the text checked is
        // therefore this compact form, not the client's own spelling.
        const std::string text = items[i].dump();
        try
        {
            ResearchRow row = inType.RowFromRecordText(text, i);
            const std::vector<RecordChecker::Finding> findings =
                UploadRecordCheck::Findings(inType, text, row);
            if (!findings.empty())
            {
                // Only the first finding is reported, even when the record has several.
                return UploadRejection{findings.front().Problem, inFile, i, findings.front().Field};
            }
            outRows.push_back(std::move(row));
        }
        catch (const JSONShapeError& error)
        {
            return UploadRejection{error.what(), inFile, i, MemberOf(error.what())};
        }
    }
    return std::nullopt;
}
} // namespace

size_t UploadBody::RecordCount() const
{
    size_t count = 0;
    for (const DataSender::TableRows& table : Tables)
    {
        count += table.Rows.size();
    }
    return count;
}

std::set<std::string> UploadBody::Identifiers() const
{
    std::set<std::string> identifiers;
    for (const DataSender::TableRows& table : Tables)
    {
        for (const ResearchRow& row : table.Rows)
        {
            // A record without an identifier adds an empty string. The set keeps each identifier
            // once, so many records of one installation give a single entry.
            identifiers.insert(UploadRecords::InstallationOf(row).value_or(""));
        }
    }
    return identifiers;
}

std::optional<UploadRejection> UploadBody::Read(const std::string& inBody, UploadBody& outBody)
{
    // Without exceptions: the parser's message quotes the body, which the caller might log.
    const nlohmann::json json = nlohmann::json::parse(inBody, nullptr, false);
    if (json.is_discarded() || !json.is_object())
    {
        return UploadRejection{"the body is not a JSON object", "", {}, ""};
    }
    // The order of the tests matters: get<std::string>() throws on a value that is not a string,
    // so is_string() has to come first.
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
    const std::vector<RecordType>& types = RecordTypes::All();
    outBody.Tables.clear();
    for (const RecordType& type : types)
    {
        // One table per type, in the order of the types, whether or not the request has the file.
        // The index of a type is therefore also the index of its table, which the lookup below
        // relies on.
        outBody.Tables.push_back({type.Table, type.FileName, {}});
    }
    for (const auto& [file, content] : json["Records"].items())
    {
        const auto type =
            std::find_if(types.begin(), types.end(),
                         [&](const RecordType& inType) { return NameInRequest(inType) == file; });
        if (type == types.end())
        {
            // An unknown name refuses the request instead of being skipped, so the client does not
            // take records for stored that were never read.
            return UploadRejection{"not a record file: the service takes " + RegisteredNames(), file, {}, ""};
        }
        std::vector<ResearchRow>& rows = outBody.Tables[static_cast<size_t>(type - types.begin())].Rows;
        if (std::optional<UploadRejection> rejection = ReadFile(file, *type, content, rows))
        {
            return rejection;
        }
    }
    return std::nullopt;
}
