/*
 * Holds the parts of an analysis that do not depend on the record's class: the checks common to
 * all tasks, the default key that tells repeats, and the lookup of a registered type. The checks
 * and the key work on a ResearchRow, so the template that builds an analysis can use them for any
 * task that describes its row.
 */
#include "RecordAnalysis.h"

#include "RecordChecker.h"
#include "game/research/RecordTypes.h"

#include <bit>
#include <cstdint>

std::string RecordAnalysis::RecordsOfTask(size_t inCount) const
{
    return std::to_string(inCount) + " " + (TaskName.empty() ? "" : TaskName + " ") +
           (inCount == 1 ? "record" : "records");
}

std::vector<RecordFinding> RecordAnalysis::CommonFindings(const std::string& inGUID, const ResearchRow& inRow)
{
    std::vector<RecordFinding> findings;
    if (!RecordChecker::IsIdentifier(inGUID))
    {
        findings.push_back(
            {"GUID", "the identifier " + RecordChecker::Quoted(inGUID) + " is not 32 hexadecimal digits"});
    }
    // Such a record is left out of every upload, so the check names it.
    if (const auto field = inRow.FirstTooLongField())
    {
        findings.push_back({std::string(field->Column),
                            "the " + std::string(field->Column) + " is " + std::to_string(field->Length) +
                                " characters (UTF-16 units) long, but its database column holds at most " +
                                std::to_string(field->MaxLength) + ", so the upload leaves the record out"});
    }
    return findings;
}

std::string RecordAnalysis::FirstColumnsKey(const ResearchRow& inRow)
{
    // Length-prefixed, so that no text can run into the next value; NULL apart from every text.
    std::string key;
    // Stops at the first added column, so added columns do not change the key. The values "ab", 7
    // and NULL give "2:ab1:7-".
    for (size_t i = 0; i < inRow.Values().size() && !inRow.IsAdded(i); ++i)
    {
        const SqlParameter& value = inRow.Values()[i];
        if (value.IsNull())
        {
            key += "-";
            continue;
        }
        std::string text;
        switch (value.GetType())
        {
        case eSqlType::NVarChar:
            text = value.GetText();
            break;
        case eSqlType::Int:
            text = std::to_string(value.GetInt());
            break;
        case eSqlType::Real:
            // The float's bits rather than its decimal text, which std::to_string rounds to six
            // places, so that two close but different values keep different keys.
            text = std::to_string(std::bit_cast<uint32_t>(value.GetFloat()));
            break;
        case eSqlType::Bit:
            text = value.GetBool() ? "1" : "0";
            break;
        }
        key += std::to_string(text.size()) + ":" + text;
    }
    return key;
}

const RecordType& RecordAnalysis::RegisteredType(const std::string& inTable)
{
    for (const RecordType& type : RecordTypes::All())
    {
        if (type.Table == inTable)
        {
            return type;
        }
    }
    // Thrown rather than returned as null, so callers can use the reference without a check.
    throw std::logic_error("the record type of " + inTable + " is not registered");
}
