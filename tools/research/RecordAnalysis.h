#pragma once

#include "Codebook.h"
#include "CsvWriter.h"
#include "DatabaseFields.h"
#include "RecordFinding.h"
#include "RecordKey.h"
#include "RecordSet.h"
#include "RecordStream.h"
#include "TaskFigures.h"
#include "engine/sql/SqlRowSet.h"
#include "game/profile/JSONUtils.h"
#include "game/research/RecordType.h"

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

class RecordAnalysis;

// One record of a registered type, whatever its type.
struct RecordRef
{
    const RecordAnalysis* Analysis = nullptr;
    const void* Record = nullptr;

    // The record as its class; throws std::logic_error when it is of another.
    template <class Packet> const Packet& As() const;
};

// What the research team's tools know of one task's records beyond the upload's RecordType: how its
// records are told apart in a file, checked, numbered, exported as tidy tables with their codebook, read
// back from the database and summed up in the report. A task describes its records once with Of<Packet>;
// export, check and report go through every registered analysis (RecordAnalyses).
class RecordAnalysis
{
public:
    // One tidy table of the export: its file, and its columns in order with what each holds.
    struct Table
    {
        std::string FileName;
        // Tables list by generation, then by task: the first tables before those added later, so that the
        // export's listing and its codebook keep their order as tables are added.
        int Generation = 1;
        std::vector<Codebook::Column> Columns;
    };

    static Table MakeTable(const std::string& inFileName, int inGeneration,
                           const std::vector<Codebook::Entry>& inColumns)
    {
        Table table{inFileName, inGeneration, {}};
        for (const Codebook::Entry& column : inColumns)
        {
            table.Columns.push_back(
                {inFileName, column.Name, column.Type, column.Unit, column.Meaning, column.AllowedValues});
        }
        return table;
    }

    // What the report's sections show of one round.
    struct Measures
    {
        float Accuracy = std::numeric_limits<float>::quiet_NaN();
        float Seconds = std::numeric_limits<float>::quiet_NaN();
        // Rounds of one group are drawn as one line (the grid size of a board); empty for one group.
        std::string Group;
        // False alarms per lure; NaN where the task has none.
        float FalseMemoryRate = std::numeric_limits<float>::quiet_NaN();
    };

    // The titles and axes of a participant's two plots of the task: the share correct and the time per round.
    struct Plots
    {
        std::string AccuracyTitle;
        std::string AccuracyAxis = "Share, 0–1";
        std::string TimeTitle;
        std::string TimeSeries = "Time";
        std::string RoundAxis = "Round (within the installation)";
    };

    // What every record tells of where it comes from.
    struct Facts
    {
        std::string GUID;
        std::string ParticipantID;
        // The language of the task's material where the record names it, else the display language.
        std::string Language;
        std::string RecordedAt;
        bool Cheats = false;
        bool Sent = false;
    };

    // A task's description of its records; only Members, Tables, AddRows and Row are required.
    template <class Packet> struct Hooks
    {
        // The task's name in a sentence ("memory list").
        std::string TaskName;
        // Member names that only this task's records have; the first record's tell a file's task.
        std::vector<std::string> Members;
        std::vector<Table> Tables;
        // Adds the record's rows to its tables (in the order of Tables); inNumber is its number within its
        // installation.
        std::function<void(const Packet&, int inNumber, const std::vector<CsvWriter*>&)> AddRows;
        // Its row of the research database, as RecordType::Of is given it.
        std::function<ResearchRow(const Packet&, size_t)> Row;
        // What is inconsistent in a record beyond its identifier and the widths of its columns.
        std::function<std::vector<RecordFinding>(const Packet&)> Findings;
        // The values the database keeps, in one text, which tells a repeat; by default the row's first
        // columns.
        std::function<std::string(const Packet&)> Key;
        std::function<Measures(const Packet&)> Measure;
        // By default titled by the task's name.
        std::optional<Plots> PlotTitles;
        std::function<std::unique_ptr<TaskFigures>(const TaskFigures::Sources&)> Figures;
        // Sets a field from its database column that DatabaseFields cannot (a list of objects); the reason
        // when the text is not of its form, and the row is then left out.
        std::function<std::optional<std::string>(Packet&, std::string_view inColumn,
                                                 const std::string& inText)>
            FromColumn;
        // A table of the records' parts (the memory list's test items), and how its rows join their records.
        std::string LinkedTable;
        std::function<void(std::vector<Packet>&, const SqlRowSet&)> FromLinkedRows;
    };

    RecordType Type;
    std::string TaskName;
    std::type_index RecordClass = typeid(void);
    std::vector<std::string> Members;
    std::vector<Table> Tables;
    // The columns every database table of the type has: the values that tell a repeat by default.
    std::vector<std::string> FirstColumns;
    Plots PlotTitles;

    // The records of a record file's text, whole. Throws JSONShapeError when it is not a list of them.
    std::function<RecordSet(const std::string& inText)> Parse;
    // Of a damaged text: the whole records before the damage.
    std::function<size_t(const std::string& inText)> WholeRecordsBefore;
    // Visits each record of a stream; false, with the stream's Damage set, when a record does not fit.
    std::function<bool(RecordStream&, const std::function<void(const void*)>&)> Stream;
    // What a record's own values tell, worked out on the threads that parse it: whether it is sound, and the
    // digest of its Key.
    struct Prepared
    {
        bool Consistent = true;
        RecordKey::Digest Digest;
    };
    // The same, each record with what it tells.
    std::function<bool(RecordStream&, const std::function<void(const void*, const Prepared&)>&)>
        StreamPrepared;
    std::function<Facts(const void*)> FactsOf;
    std::function<std::vector<RecordFinding>(const void*)> Findings;
    std::function<std::string(const void*)> Key;
    std::function<void(const void*, int, const std::vector<CsvWriter*>&)> AddRows;
    std::function<Measures(const void*)> Measure;
    std::function<std::unique_ptr<TaskFigures>(const TaskFigures::Sources&)> Figures;
    // A table of the records' parts that the database may hold beside the records' own; empty for none.
    std::string LinkedTable;
    // The records of the rows of their table, joined to the rows of LinkedTable where inLinked holds them; a
    // row that is no record is left out, with the reason, as (its index, reason) in outSkipped.
    std::function<RecordSet(const SqlRowSet&, const SqlRowSet* inLinked,
                            std::vector<std::pair<size_t, std::string>>& outSkipped)>
        FromRows;

    RecordRef Ref(const void* inRecord) const { return {this, inRecord}; }
    // The registered RecordType of a table; throws std::logic_error when there is none.
    static const RecordType& RegisteredType(const std::string& inTable);
    // "3 memory list records": the task's name before "record".
    std::string RecordsOfTask(size_t inCount) const;

    template <class Packet> static RecordAnalysis Of(RecordType inType, Hooks<Packet> inHooks)
    {
        RecordAnalysis analysis;
        analysis.Type = std::move(inType);
        analysis.TaskName = inHooks.TaskName;
        analysis.RecordClass = typeid(Packet);
        analysis.Members = inHooks.Members;
        analysis.Tables = inHooks.Tables;
        analysis.PlotTitles = inHooks.PlotTitles.value_or(Plots{
            inHooks.TaskName + ": accuracy per round", "Share, 0–1", inHooks.TaskName + ": time per round"});
        const ResearchRow model = inHooks.Row(Packet{}, 0);
        for (size_t i = 0; i < model.Columns().size() && !model.IsAdded(i); ++i)
        {
            analysis.FirstColumns.emplace_back(model.Columns()[i]);
        }
        const auto typed = [](const void* inRecord) -> const Packet&
        { return *static_cast<const Packet*>(inRecord); };
        analysis.Parse = [](const std::string& inText)
        { return RecordSet(JSONUtils::FromJSON<Packet>(inText).value_or(std::vector<Packet>{})); };
        analysis.WholeRecordsBefore = [](const std::string& inText)
        { return JSONUtils::ReadableItems<Packet>(inText).size(); };
        analysis.Stream = [](RecordStream& ioStream, const std::function<void(const void*)>& inVisit)
        { return ioStream.ForEach<Packet>([&](const Packet& inRecord) { inVisit(&inRecord); }); };
        analysis.FactsOf = [typed](const void* inRecord) { return FactsOfRecord(typed(inRecord)); };
        analysis.AddRows = [typed, addRows = inHooks.AddRows](const void* inRecord, int inNumber,
                                                              const std::vector<CsvWriter*>& inTables)
        { addRows(typed(inRecord), inNumber, inTables); };
        const auto row = inHooks.Row;
        analysis.Findings = [typed, row, findings = inHooks.Findings](const void* inRecord)
        {
            std::vector<RecordFinding> all =
                CommonFindings(FactsOfRecord(typed(inRecord)).GUID, row(typed(inRecord), 0));
            if (findings)
            {
                for (RecordFinding& finding : findings(typed(inRecord)))
                {
                    all.push_back(std::move(finding));
                }
            }
            return all;
        };
        analysis.Key =
            inHooks.Key
                ? std::function<std::string(const void*)>([typed, key = inHooks.Key](const void* inRecord)
                                                          { return key(typed(inRecord)); })
                : [typed, row](const void* inRecord) { return FirstColumnsKey(row(typed(inRecord), 0)); };
        analysis.Measure = [typed, measure = inHooks.Measure](const void* inRecord)
        { return measure ? measure(typed(inRecord)) : Measures{}; };
        analysis.Figures = inHooks.Figures;
        analysis.LinkedTable = inHooks.FromLinkedRows ? inHooks.LinkedTable : std::string();
        analysis.FromRows = [fromColumn = inHooks.FromColumn, fromLinked = inHooks.FromLinkedRows](
                                const SqlRowSet& inRows, const SqlRowSet* inLinked,
                                std::vector<std::pair<size_t, std::string>>& outSkipped)
        {
            std::vector<Packet> records;
            for (size_t i = 0; i < inRows.Rows.size(); ++i)
            {
                Packet& record = records.emplace_back();
                for (size_t column = 0; column < inRows.ColumnNames.size() && column < inRows.Rows[i].size();
                     ++column)
                {
                    const std::string& name = inRows.ColumnNames[column];
                    const SqlCell& cell = inRows.Rows[i][column];
                    bool filled = false;
                    try
                    {
                        filled = DatabaseFields::Fill(record, name, cell);
                    }
                    catch (const JSONShapeError&)
                    {
                        outSkipped.emplace_back(i, "its " + name + " text is not a list of its objects");
                        records.pop_back();
                        break;
                    }
                    if (filled || !fromColumn)
                    {
                        continue;
                    }
                    if (const std::optional<std::string> reason =
                            fromColumn(record, name, DatabaseFields::TextOf(cell)))
                    {
                        outSkipped.emplace_back(i, *reason);
                        records.pop_back();
                        break;
                    }
                }
            }
            if (inLinked && fromLinked)
            {
                fromLinked(records, *inLinked);
            }
            return RecordSet(std::move(records));
        };
        // After Findings and Key, which it runs on the parsing threads.
        analysis.StreamPrepared =
            [findings = analysis.Findings, key = analysis.Key](
                RecordStream& ioStream, const std::function<void(const void*, const Prepared&)>& inVisit)
        {
            return ioStream.ForEach<Packet>(
                [&](const Packet& inRecord) {
                    return Prepared{findings(&inRecord).empty(), RecordKey::DigestOf(key(&inRecord))};
                },
                [&](const Packet& inRecord, const Prepared& inPrepared) { inVisit(&inRecord, inPrepared); });
        };
        return analysis;
    }

    // The findings of every record: an installation identifier of the game's form, and texts that fit their
    // database columns.
    static std::vector<RecordFinding> CommonFindings(const std::string& inGUID, const ResearchRow& inRow);

private:
    template <class Packet> static Facts FactsOfRecord(const Packet& inRecord)
    {
        Facts facts{inRecord.GUID, inRecord.ParticipantID, inRecord.Language, "", false, false};
        if constexpr (requires { inRecord.GameLanguage; })
        {
            facts.Language = inRecord.GameLanguage.empty() ? inRecord.Language : inRecord.GameLanguage;
        }
        if constexpr (requires { inRecord.RecordedAt; })
        {
            facts.RecordedAt = inRecord.RecordedAt;
        }
        if constexpr (requires { inRecord.Cheats; })
        {
            facts.Cheats = inRecord.Cheats;
        }
        if constexpr (requires { inRecord.Sent; })
        {
            facts.Sent = inRecord.Sent;
        }
        return facts;
    }

    static std::string FirstColumnsKey(const ResearchRow& inRow);
};

template <class Packet> const Packet& RecordRef::As() const
{
    if (!Analysis || Analysis->RecordClass != typeid(Packet))
    {
        throw std::logic_error("a record read as a type it is not of");
    }
    return *static_cast<const Packet*>(Record);
}
