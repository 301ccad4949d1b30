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

    // The list is read, checked and rewritten whole the first time. After that, while the file is still the
    // one this process wrote (same inode, size, modification and change times), the record is added to the
    // text written last without parsing the list again, so an append costs about one write of the file. Only
    // a rewrite in place to the very same size within one tick of the file system's clock could pass unseen;
    // nothing but this process writes these files.
    template <JSONRecord T> static void AddToJSON(const T& inStructToSave, const std::string& inFileName)
    {
        if (std::optional<std::string> known = TakeKnownListText(inFileName))
        {
            if (JSONUtils::AppendToJSON(*known, inStructToSave))
            {
                WriteListText(std::move(*known), inFileName);
                return;
            }
        }
        std::optional<std::vector<T>> records = GetObjectsFromJSON<T>(inFileName);
        if (!records)
        {
            WriteListText(JSONUtils::ToJSON(inStructToSave, true), inFileName);
            return;
        }
        records->push_back(inStructToSave);
        WriteListText(JSONUtils::ToJSON(*records, true), inFileName);
    }

    static void DeleteFile(const std::string& inFileName);

private:
    static std::string FullPath(const std::string& inFileName);
    static std::optional<std::string> GetJSONText(const std::string& inFileName);
    static void WriteTextToFile(const std::string& inJSONText, const std::string& inFileName);
    static void SetAside(const std::string& inFileName, const std::string& inProblem);
    // The text of a list file that this process wrote last, when the file on disk is still that very file
    // (same inode, size, modification and change times); none otherwise. The text is handed over.
    static std::optional<std::string> TakeKnownListText(const std::string& inFileName);
    // Writes the list and remembers its text for the next append.
    static void WriteListText(std::string inJSONText, const std::string& inFileName);
};
