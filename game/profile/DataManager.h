#pragma once

#include "JSONUtils.h"

#include <optional>
#include <string>
#include <vector>

// The record files of the data folder. Every operation takes the file name alone ("/GameData.json") and puts
// the data folder in front of it. A missing or empty file reads as none. A file that exists but cannot be
// read as its record is never overwritten or taken as empty: it is moved aside, the error is logged naming
// both files, and the operation goes on as for a missing file. Errors of the file system reach the caller.
class DataManager
{
public:
    template <JSONRecord T> static std::optional<T> GetObjectFromJSON(const std::string& inFileName)
    {
        const auto text = GetJSONText(inFileName);
        if (!text || text->empty())
        {
            return std::nullopt;
        }
        try
        {
            return JSONUtils::RecordFromJSON<T>(*text);
        }
        catch (const JSONShapeError& error)
        {
            SetAside(inFileName, error.what());
            return std::nullopt;
        }
    }

    template <JSONRecord T>
    static std::optional<std::vector<T>> GetObjectsFromJSON(const std::string& inFileName)
    {
        const auto text = GetJSONText(inFileName);
        if (!text || text->empty())
        {
            return std::nullopt;
        }
        try
        {
            return JSONUtils::FromJSON<T>(*text);
        }
        catch (const JSONShapeError& error)
        {
            SetAside(inFileName, error.what());
            return std::nullopt;
        }
    }

    template <JSONRecord T> static void OverwriteJSON(const T& inStructToSave, const std::string& inFileName)
    {
        WriteTextToFile(JSONUtils::RecordToJSON(inStructToSave, true), inFileName);
    }

    template <JSONRecord T> static void AddToJSON(const T& inStructToSave, const std::string& inFileName)
    {
        std::optional<std::vector<T>> records = GetObjectsFromJSON<T>(inFileName);
        if (!records)
        {
            WriteTextToFile(JSONUtils::ToJSON(inStructToSave, true), inFileName);
            return;
        }
        records->push_back(inStructToSave);
        WriteTextToFile(JSONUtils::ToJSON(*records, true), inFileName);
    }

    static void DeleteFile(const std::string& inFileName);

private:
    static std::string FullPath(const std::string& inFileName);
    static std::optional<std::string> GetJSONText(const std::string& inFileName);
    static void WriteTextToFile(const std::string& inJSONText, const std::string& inFileName);
    static void SetAside(const std::string& inFileName, const std::string& inProblem);
};
