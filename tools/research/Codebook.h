#pragma once

#include <string>
#include <vector>

// What every column of the exported tables holds, for a statistician who reads one file to know them all:
// "solvenne export" writes it as codebook.csv beside the tables, and the research data guide carries the same
// rows.
class Codebook
{
public:
    static constexpr const char* FILE_NAME = "codebook.csv";

    struct Column
    {
        std::string Table;
        std::string Name;
        std::string Type; // integer, number, text, 0/1
        std::string Unit;
        std::string Meaning;
        std::string AllowedValues;
    };

    static const std::vector<Column>& Columns();
    // The codebook as an RFC 4180 table with the header table, column, type, unit, meaning, allowed_values.
    static std::string Csv();
};
