#pragma once

#include "JSONUtils.h"
#include "SaveStep.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The record files of the data folder. Every operation takes the file name alone ("/GameData.json") and puts
// the data folder in front of it. A missing or empty file reads as none. A file that exists but cannot be
// read as its record (not JSON, the wrong shape, not a regular file) is never overwritten or taken as empty:
// it is moved aside, the error is logged naming both files, and the operation goes on as for a missing file,
// except that a list keeps the records that can still be read.
//
// Writes go through the save queue, in the order they were asked for, one at a time, so a frame never waits
// for the disk. A record is appended in place, before the list's end, without reading the list; an append
// that a crash cut short is recognised and repaired by the next reader or writer of the file. A write that
// fails (a full disk) keeps what was to be written in memory, in order, and tries again at the next save and
// when the game ends; the game is told once (TakeSaveFailure) and goes on. While the data folder cannot be
// written at all, writes are skipped with a warning and unreadable files stay in place: the game shows the
// player that nothing is saved (DataFolder::IsWritable).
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
    // costs that field, which keeps its default, with a warning; the rest of the record is kept. Text that
    // is not UTF-8, or a lone surrogate escape, is replaced by U+FFFD with a warning. A text that is not a
    // JSON object is still moved aside.
    template <JSONRecord T> static std::optional<T> GetSoundFieldsFromJSON(const std::string& inFileName)
    {
        const auto text = GetReadableText(inFileName);
        if (!text)
        {
            return std::nullopt;
        }
        try
        {
            return SoundFields<T>(inFileName, *text);
        }
        catch (const JSONShapeError& error)
        {
            if (const std::optional<std::string> replaced = JSONUtils::WithBadTextReplaced(*text))
            {
                try
                {
                    T record = SoundFields<T>(inFileName, *replaced);
                    ReportReplacedText(inFileName);
                    return record;
                }
                catch (const JSONShapeError&)
                {
                    // Damaged in another way too.
                }
            }
            SetAside(inFileName, error.what());
            return std::nullopt;
        }
    }

    // A list that cannot be read is moved aside, and the whole records before the damage are carried into a
    // new list in its place (and returned); none when not one could be carried. Records whose save is still
    // waiting for room on the disk come last.
    template <JSONRecord T>
    static std::optional<std::vector<T>> GetObjectsFromJSON(const std::string& inFileName)
    {
        std::optional<std::vector<T>> records = ReadList<T>(inFileName);
        for (const std::string& item : WaitingItems(inFileName))
        {
            try
            {
                T record = JSONUtils::RecordFromJSON<T>(item);
                if (!records)
                {
                    records.emplace();
                }
                records->push_back(std::move(record));
            }
            catch (const JSONShapeError&)
            {
                // The game wrote the item itself; it always reads back.
            }
        }
        return records;
    }

    template <JSONRecord T> static void OverwriteJSON(const T& inStructToSave, const std::string& inFileName)
    {
        // The text is made on the save thread from a copy: a long history takes a while to write out.
        Ask(SaveStep::Replace(inFileName,
                              [record = inStructToSave] { return JSONUtils::RecordToJSON(record, true); }));
    }

    template <JSONRecord T> static void AddToJSON(const T& inStructToSave, const std::string& inFileName)
    {
        Ask(SaveStep::Append(inFileName, JSONUtils::ItemToJSON(inStructToSave),
                             [inStructToSave, inFileName]
                             { AppendByRewriting(inStructToSave, inFileName); }));
    }

    static void DeleteFile(const std::string& inFileName);

    // Runs inApply, which may append records and replace files, and saves what it asked for as one change:
    // the records first, then the last text of each replaced file, all durable or, after a crash, all
    // completed at the next start (RecoverInterruptedSave). A round saves its record and the progress it
    // earns this way, so the two always agree.
    static void SaveTogether(const std::function<void()>& inApply);

    // Completes a change of SaveTogether that a crash interrupted, from the journal it left. Called at start,
    // before the stores are loaded.
    static void RecoverInterruptedSave();

    // Mends a list whose last append a crash cut short, keeping every whole record; a list that ends as it
    // should is only looked at, not read. Called at start for each list.
    static void RepairInterruptedAppend(const std::string& inFileName);

    // Returns once every save asked for so far has been written, or has failed and waits for a retry.
    static void WaitForSaves();

    // The reason of a failed save the first time it is asked after the failure, so that the player is told
    // once; none otherwise. Cleared when a save goes through again.
    static std::optional<std::string> TakeSaveFailure();
    // True while saves are waiting for a retry.
    static bool HasWaitingSaves();

private:
    friend class SaveRunner;

    template <JSONRecord T> static T SoundFields(const std::string& inFileName, const std::string& inText)
    {
        std::vector<std::string> problems;
        T record = JSONUtils::SoundFieldsFromJSON<T>(inText, problems);
        ReportDefaultedFields(inFileName, problems);
        return record;
    }

    template <JSONRecord T> static std::optional<std::vector<T>> ReadList(const std::string& inFileName)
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
                    WriteTextToFile(JSONUtils::ToJSON(carried, true), inFileName);
                }
            }
            if (carried.empty())
            {
                return std::nullopt;
            }
            return carried;
        }
    }

    // The slow way of an append, for a list that does not end as this game writes lists (empty, damaged or
    // hand-written): read it (moving it aside when damaged), add the record and write it whole.
    template <JSONRecord T> static void AppendByRewriting(const T& inRecord, const std::string& inFileName)
    {
        std::optional<std::vector<T>> records = ReadList<T>(inFileName);
        if (!records)
        {
            WriteTextToFile(JSONUtils::ToJSON(inRecord, true), inFileName);
            return;
        }
        records->push_back(inRecord);
        WriteTextToFile(JSONUtils::ToJSON(*records, true), inFileName);
    }

    static void Ask(SaveStep inStep);
    static std::string FullPath(const std::string& inFileName);
    static std::optional<std::string> GetJSONText(const std::string& inFileName);
    // The text, or none for a missing or empty file; a file that TextFile refuses is moved aside first. Waits
    // for the saves asked for before.
    static std::optional<std::string> GetReadableText(const std::string& inFileName);
    // False when the write was skipped because the data folder cannot be written, or because the file holds
    // this very text already.
    static bool WriteTextToFile(const std::string& inJSONText, const std::string& inFileName);
    // Moves the file aside and logs why; returns its new path, or none when the data folder cannot be written
    // and the file stays where it is.
    static std::optional<std::string> SetAside(const std::string& inFileName, const std::string& inProblem);
    // Moves a list whose last append was interrupted aside and writes it again without the unfinished item;
    // false when the text is damaged in another way (or nothing can be written), and the file is left alone.
    static bool RepairInterruptedAppend(const std::string& inFileName, const std::string& inText);
    static void ReportDefaultedFields(const std::string& inFileName,
                                      const std::vector<std::string>& inProblems);
    static void ReportCarried(const std::string& inFileName, std::size_t inCount, const std::string& inAside);
    static void ReportReplacedText(const std::string& inFileName);
    // The items of the file whose appends wait for a retry.
    static std::vector<std::string> WaitingItems(const std::string& inFileName);
};
