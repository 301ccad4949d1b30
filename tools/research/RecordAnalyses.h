#pragma once

#include "RecordAnalysis.h"

#include <string>
#include <vector>

// The registered analyses, in RecordTypes' order: the memory list's and the matching task's first, then
// those registered at start. The shipped tasks come from ShippedTasks.
class RecordAnalyses
{
public:
    static const std::vector<RecordAnalysis>& All();
    // Also registers its RecordType, so that the upload sends the task's records. A type whose table is
    // registered already replaces it.
    static void Register(RecordAnalysis inAnalysis);

    // The analysis of a record class; throws std::logic_error for a class that is not registered.
    template <class Packet> static const RecordAnalysis& Of() { return Of(typeid(Packet)); }
    static const RecordAnalysis& Of(std::type_index inClass);
    template <class Packet> static RecordRef RefOf(const Packet& inRecord)
    {
        return Of<Packet>().Ref(&inRecord);
    }

    // The analysis whose records the text holds, told by the first record's members; none without records.
    static const RecordAnalysis* OfRecords(const std::string& inText);
    // The analysis a record file's name tells, also with a copy number added by a share
    // ("MatchingPacketData (1).json"); none for another name.
    static const RecordAnalysis* OfFileName(const std::string& inPath);
    // The export's tables of every analysis: by generation, then in registration order.
    static std::vector<const RecordAnalysis::Table*> ExportTables();
    // Its place in All().
    static size_t IndexOf(const RecordAnalysis& inAnalysis);

    // "memory list answers nor matching boards" joined as a sentence: "neither A nor B", "none of A, B or C".
    static std::string NeitherNor(const std::vector<std::string>& inNames);
};
