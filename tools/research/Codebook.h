#pragma once

#include <string>
#include <vector>

// What every column of the exported tables holds, for a statistician who reads one file to know them all:
// "solvenne export" writes it as codebook.csv beside the tables, and the research data guide carries the same
// rows. Each task's analysis names its tables' columns; the codebook lists those of every registered task.
class Codebook
{
public:
    static constexpr const char* FILE_NAME = "codebook.csv";

    // Meanings and allowed values that the tasks' tables share.
    static constexpr const char* GUID = "the installation identifier, made on the phone's first start";
    static constexpr const char* HEX = "32 hexadecimal digits";
    static constexpr const char* FLAG = "1 yes, 0 no";
    static constexpr const char* FROM_ONE = "1 or more";
    static constexpr const char* LANGUAGES = "English, Chinese, Malay, Tamil";

    // A column's description without its table, as a task lists its tables' columns.
    struct Entry
    {
        std::string Name;
        std::string Type; // integer, number, text, 0/1
        std::string Unit;
        std::string Meaning;
        std::string AllowedValues;
    };

    struct Column
    {
        std::string Table;
        std::string Name;
        std::string Type; // integer, number, text, 0/1
        std::string Unit;
        std::string Meaning;
        std::string AllowedValues;
    };

    // In the export's table order (RecordAnalyses::ExportTables).
    static std::vector<Column> Columns();
    // The codebook as an RFC 4180 table with the header table, column, type, unit, meaning, allowed_values.
    static std::string Csv();
};
