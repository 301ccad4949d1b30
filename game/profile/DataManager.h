#pragma once

#include "JSONUtils.h"

#include <optional>
#include <string>
#include <vector>

// The record files of the data folder. Every operation takes the file name alone ("/GameData.json") and puts
// the data folder in front of it. A missing or empty file reads as none. A file that exists but cannot be
// read as its record (not JSON, the wrong shape, not a regular file, too large) is never overwritten or taken
// as empty: it is moved aside, the error is logged naming both files, and the operation goes on as for a
// missing file, except that a list keeps the records that can still be read. While the data folder cannot be
// written, writes are skipped with a warning and unreadable files stay in place: the game shows the player
// that nothing is saved (DataFolder::IsWritable). Other errors of the file system reach the caller.
class DataManager
{
public:
    template <JSONRecord T> static std::optional<T> GetObjectFromJSON(const std::string& inFileName)
    {
        const auto text = GetReadableText(inFileName);
        if (!text)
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

    // As GetObjectFromJSON, but a member that does not fit its field (an unknown language number, say) only
    // costs that field, which keeps its default, with a warning; the rest of the record is kept. A text that
    // is not a JSON object is still moved aside.
    template <JSONRecord T> static std::optional<T> GetSoundFieldsFromJSON(const std::string& inFileName)
    {
        const auto text = GetReadableText(inFileName);
        if (!text)
        {
            return std::nullopt;
        }
        try
        {
            std::vector<std::string> problems;
            T record = JSONUtils::SoundFieldsFromJSON<T>(*text, problems);
            ReportDefaultedFields(inFileName, problems);
            return record;
        }
        catch (const JSONShapeError& error)
        {
            SetAside(inFileName, error.what());
            return std::nullopt;
        }
    }

    // A list that cannot be read is moved aside, and the whole records before the damage are carried into a
    // new list in its place (and returned); none when not one could be carried.
    template <JSONRecord T>
    static std::optional<std::vector<T>> GetObjectsFromJSON(const std::string& inFileName)
    {
        const auto text = GetReadableText(inFileName);
        if (!text)
        {
            return std::nullopt;
        }
        try
        {
            return JSONUtils::FromJSON<T>(*text);
        }
        catch (const JSONShapeError& error)
        {
            std::vector<T> carried = JSONUtils::ReadableItems<T>(*text);
            const std::optional<std::string> aside = SetAside(inFileName, error.what());
            if (aside)
            {
                ReportCarried(inFileName, carried.size(), *aside);
                if (!carried.empty())
                {
                    WriteListText(JSONUtils::ToJSON(carried, true), inFileName);
                }
            }
            if (carried.empty())
            {
                return std::nullopt;
            }
            return carried;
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
    // The text, or none for a missing or empty file; a file that TextFile refuses is moved aside first.
    static std::optional<std::string> GetReadableText(const std::string& inFileName);
    // False when the write was skipped because the data folder cannot be written.
    static bool WriteTextToFile(const std::string& inJSONText, const std::string& inFileName);
    // Moves the file aside and logs why; returns its new path, or none when the data folder cannot be written
    // and the file stays where it is.
    static std::optional<std::string> SetAside(const std::string& inFileName, const std::string& inProblem);
    static void ReportDefaultedFields(const std::string& inFileName,
                                      const std::vector<std::string>& inProblems);
    static void ReportCarried(const std::string& inFileName, std::size_t inCount, const std::string& inAside);
    // The text of a list file that this process wrote last, when the file on disk is still that very file
    // (same inode, size, modification and change times); none otherwise. The text is handed over.
    static std::optional<std::string> TakeKnownListText(const std::string& inFileName);
    // Writes the list and remembers its text for the next append.
    static void WriteListText(std::string inJSONText, const std::string& inFileName);
};
