/*
 * Holds the process's one list of analyses and finds entries in it by record class, by file
 * content or by file name. The list starts with the shipped tasks and Register replaces or appends
 * entries. Lookups return pointers and references into that vector, so they should be made after
 * registration is done: an append can move the elements.
 */
#include "RecordAnalyses.h"

#include "game/common/ArrayUtils.h"
#include "game/common/ShippedTasks.h"
#include "game/research/RecordTypes.h"

#include <algorithm>
#include <filesystem>

// Each shipped task defines its analysis in its own files.
#define SOLVENNE_DECLARE_ANALYSIS(Name)                                                                        \
    namespace Name##Analysis                                                                                   \
    {                                                                                                          \
    RecordAnalysis Make();                                                                                     \
    }
// Expands to one declaration of Make per shipped task; a listed task that does not define it fails
// at link time.
SOLVENNE_SHIPPED_TASKS(SOLVENNE_DECLARE_ANALYSIS)
#undef SOLVENNE_DECLARE_ANALYSIS

namespace
{
// A static inside the function is built on the first call, so Register also works from the
// initialisers of other files, whatever order they run in.
std::vector<RecordAnalysis>& Registered()
{
#define SOLVENNE_ANALYSIS(Name) Name##Analysis::Make(),
    static std::vector<RecordAnalysis> analyses = {SOLVENNE_SHIPPED_TASKS(SOLVENNE_ANALYSIS)};
#undef SOLVENNE_ANALYSIS
    return analyses;
}

// Whether a member name starts at the quote inText[inAt]. A member name is a quoted name followed by a
// colon; inside a JSON string the closing quote would be escaped, so a word cannot look like one.
bool IsMemberAt(const std::string& inText, size_t inAt, const std::string& inName)
{
    // Where the closing quote must stand: for a quote at 0 and a name of 4 letters, index 5.
    const size_t end = inAt + 1 + inName.size();
    if (inText.compare(inAt + 1, inName.size(), inName) != 0 || end >= inText.size() || inText[end] != '"')
    {
        return false;
    }
    // JSON allows white space between a name and its colon.
    const size_t next = inText.find_first_not_of(" \t\r\n", end + 1);
    return next != std::string::npos && inText[next] == ':';
}
} // namespace

const std::vector<RecordAnalysis>& RecordAnalyses::All()
{
    return Registered();
}

void RecordAnalyses::Register(RecordAnalysis inAnalysis)
{
    RecordTypes::Register(inAnalysis.Type);
    // Copied first, because the predicate below still needs the table name after the analysis has
    // been moved from.
    const std::string table = inAnalysis.Type.Table;
    ArrayUtils::ReplaceOrAppend(Registered(), std::move(inAnalysis),
                                [&](const RecordAnalysis& inOther) { return inOther.Type.Table == table; });
}

const RecordAnalysis& RecordAnalyses::Of(std::type_index inClass)
{
    for (const RecordAnalysis& analysis : All())
    {
        if (analysis.RecordClass == inClass)
        {
            return analysis;
        }
    }
    throw std::logic_error(std::string("no analysis is registered for ") + inClass.name());
}

const RecordAnalysis* RecordAnalyses::OfRecords(const std::string& inText)
{
    // The first member of any type tells, so that the search ends within the first record.
    for (size_t at = inText.find('"'); at != std::string::npos; at = inText.find('"', at + 1))
    {
        for (const RecordAnalysis& analysis : All())
        {
            for (const std::string& member : analysis.Members)
            {
                if (IsMemberAt(inText, at, member))
                {
                    return &analysis;
                }
            }
        }
    }
    return nullptr;
}

const RecordAnalysis* RecordAnalyses::OfFileName(const std::string& inPath)
{
    const std::string name = std::filesystem::path(inPath).filename().string();
    for (const RecordAnalysis& analysis : All())
    {
        // "/MemoryListPacketData.json" names its files "MemoryList...".
        std::string stem = std::filesystem::path(analysis.Type.FileName).stem().string();
        // Cuts "MemoryListPacketData" at 10 to "MemoryList". A match at 0 is not cut, since that
        // would leave an empty stem, with which every name starts.
        if (const size_t packet = stem.find("PacketData"); packet != std::string::npos && packet > 0)
        {
            stem.resize(packet);
        }
        // The first match in registration order wins, so a stem that begins another task's stem
        // would take that task's files if registered earlier.
        if (!stem.empty() && name.starts_with(stem))
        {
            return &analysis;
        }
    }
    return nullptr;
}

std::vector<const RecordAnalysis::Table*> RecordAnalyses::ExportTables()
{
    std::vector<const RecordAnalysis::Table*> tables;
    for (const RecordAnalysis& analysis : All())
    {
        for (const RecordAnalysis::Table& table : analysis.Tables)
        {
            tables.push_back(&table);
        }
    }
    // Has to be stable to keep registration order within a generation: generations 1, 2, 1 come
    // out as first, third, second.
    std::stable_sort(tables.begin(), tables.end(),
                     [](const RecordAnalysis::Table* inLeft, const RecordAnalysis::Table* inRight)
                     { return inLeft->Generation < inRight->Generation; });
    return tables;
}

size_t RecordAnalyses::IndexOf(const RecordAnalysis& inAnalysis)
{
    // Plain pointer distance, so the argument must be the element of All() itself; a copy would
    // give a meaningless index.
    return static_cast<size_t>(&inAnalysis - All().data());
}

std::string RecordAnalyses::NeitherNor(const std::vector<std::string>& inNames)
{
    if (inNames.size() == 2)
    {
        return "neither " + inNames[0] + " nor " + inNames[1];
    }
    std::string text = "none of ";
    for (size_t i = 0; i < inNames.size(); ++i)
    {
        // No separator before the first name and " or " before the last; a single name gives "none
        // of A".
        text += (i == 0 ? "" : i + 1 == inNames.size() ? " or " : ", ") + inNames[i];
    }
    return text;
}
