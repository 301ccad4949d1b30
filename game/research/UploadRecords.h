#pragma once

#include "DataSender.h"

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
                for (size_t i = 0; i < row.Columns().size(); ++i)
                {
                    if (row.Columns()[i] == DataSender::COLUM_TO_COMPARE)
                    {
                        return row.Values()[i].GetText();
                    }
                }
            }
        }
        return "";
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
