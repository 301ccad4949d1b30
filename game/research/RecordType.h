#pragma once

#include "ResearchRow.h"
#include "game/profile/DataManager.h"
#include "game/profile/JSONUtils.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// One task's research record as the upload sees it: its file in the data folder, its table in the research
// database and how its records become rows. Each task registers one with RecordTypes; the upload, its retry
// and "solvenne upload" go through every registered type.
struct RecordType
{
    // With its leading "/", as Constants names the record files.
    std::string FileName;
    std::string Table;
    // The rows of the records in the game's data folder; none when the file is missing or cannot be read
    // (DataManager then moves it aside).
    std::function<std::optional<std::vector<ResearchRow>>()> ReadFromDataFolder;
    // The rows of the records in a record file's text. Throws JSONShapeError when it is not a list of them.
    std::function<std::vector<ResearchRow>(const std::string& inText)> RowsFromText;
    // The table as the research database stand-in takes it (ResearchRow::TableDeclaration).
    std::string TableDeclaration;
    // What one record and several are called in a researcher's output ("memory list answer"); a type that
    // names none is counted as records of its table.
    std::string RecordName;
    std::string RecordsName;
    // The row of one record, given as the JSON text of one of its file's "Items", at that position. Throws
    // JSONShapeError naming the member that does not fit; the upload service reads records one by one so.
    std::function<ResearchRow(const std::string& inRecordText, size_t inPosition)> RowFromRecordText;

    // The type of the records of class Packet, read and written by the game's JSON code; inRow makes the row
    // of the record at a position of its file.
    template <class Packet>
    static RecordType Of(std::string inFileName, std::string inTable,
                         std::function<ResearchRow(const Packet&, size_t)> inRow)
    {
        const auto rowsOf = [inRow](const std::vector<Packet>& inRecords)
        {
            std::vector<ResearchRow> rows;
            rows.reserve(inRecords.size());
            for (size_t i = 0; i < inRecords.size(); ++i)
            {
                rows.push_back(inRow(inRecords[i], i));
            }
            return rows;
        };
        RecordType type{std::move(inFileName), std::move(inTable), nullptr, nullptr, "", "", "", nullptr};
        type.TableDeclaration = inRow(Packet{}, 0).TableDeclaration(type.Table);
        type.ReadFromDataFolder = [rowsOf,
                                   fileName = type.FileName]() -> std::optional<std::vector<ResearchRow>>
        {
            std::optional<std::vector<Packet>> records = DataManager::GetObjectsFromJSON<Packet>(fileName);
            if (!records)
            {
                return std::nullopt;
            }
            return rowsOf(*records);
        };
        type.RowsFromText = [rowsOf](const std::string& inText)
        { return rowsOf(JSONUtils::FromJSON<Packet>(inText).value_or(std::vector<Packet>{})); };
        type.RowFromRecordText = [inRow](const std::string& inRecordText, size_t inPosition)
        { return inRow(JSONUtils::RecordFromJSON<Packet>(inRecordText), inPosition); };
        return type;
    }
};
