#pragma once

#include "DataSender.h"

#include <optional>
#include <string>
#include <vector>

// What one upload sends: the rows of every registered record file, and each file's text as it is stored,
// which the upload service receives unchanged (empty for a file that does not exist).
struct UploadRecords
{
    struct File
    {
        DataSender::TableRows Rows;
        std::string Text;
    };
    std::vector<File> Files;

    bool IsEmpty() const
    {
        for (const File& file : Files)
        {
            if (!file.Rows.Rows.empty())
            {
                return false;
            }
        }
        return true;
    }

    // The installation identifier of the first record; empty without records.
    std::string Installation() const
    {
        for (const File& file : Files)
        {
            for (const ResearchRow& row : file.Rows.Rows)
            {
                if (std::optional<std::string> identifier = InstallationOf(row))
                {
                    return *identifier;
                }
            }
        }
        return "";
    }

    // The record's installation identifier; none for a row without that column as text.
    static std::optional<std::string> InstallationOf(const ResearchRow& inRow)
    {
        for (size_t i = 0; i < inRow.Columns().size(); ++i)
        {
            const SqlParameter& value = inRow.Values()[i];
            if (inRow.Columns()[i] == DataSender::COLUM_TO_COMPARE && value.GetType() == eSqlType::NVarChar &&
                !value.IsNull())
            {
                return value.GetText();
            }
        }
        return std::nullopt;
    }

    std::vector<DataSender::TableRows> Tables() const
    {
        std::vector<DataSender::TableRows> tables;
        for (const File& file : Files)
        {
            tables.push_back(file.Rows);
        }
        return tables;
    }
};
