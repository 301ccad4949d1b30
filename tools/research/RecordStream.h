#pragma once

#include "RecordFile.h"
#include "game/profile/JSONUtils.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A record file read one record at a time, so that a study of any size passes through in little more memory
// than the file's text: the list is split into its items without building it as a tree, and each record is
// parsed when it is asked for. A file that is not a list of records is read whole instead, as RecordFile
// does, so that it tells where the damage is.
class RecordStream
{
public:
    // Throws std::runtime_error when the file is missing or cannot be read.
    explicit RecordStream(const std::string& inPath);

    const std::string& Path() const { return _path; }
    const RecordAnalysis* Kind() const { return _kind; }
    // Why the file is not a list of records; empty for a sound one.
    const std::string& Damage() const { return _damage; }
    // The file read whole, when it had to be (damaged, or not of the game's form); null otherwise.
    const RecordFile* Whole() const { return _whole ? &*_whole : nullptr; }

    // Calls inVisit with each record of the file in order; the records of a chunk are parsed side by side,
    // since parsing is most of the time. False, with Damage() set, when a record turns out not to fit its
    // fields; the records before it have been visited.
    template <JSONRecord Packet, class Visit> bool ForEach(Visit&& inVisit)
    {
        if (_whole)
        {
            for (const Packet& record : _whole->Records.Of<Packet>())
            {
                inVisit(record);
            }
            return _damage.empty();
        }
        // The next chunk is parsed while the records of this one are visited.
        std::vector<Packet> chunk, next;
        const auto parse = [&](size_t inStart, std::vector<Packet>& outChunk)
        {
            outChunk.resize(std::min(CHUNK, _items.size() - inStart));
            return Parse(inStart, outChunk);
        };
        std::future<bool> parsed = std::async(std::launch::async, parse, size_t{0}, std::ref(next));
        for (size_t start = 0; start < _items.size(); start += CHUNK)
        {
            if (!parsed.get())
            {
                return false;
            }
            std::swap(chunk, next);
            if (start + CHUNK < _items.size())
            {
                parsed = std::async(std::launch::async, parse, start + CHUNK, std::ref(next));
            }
            for (const Packet& record : chunk)
            {
                inVisit(record);
            }
        }
        return true;
    }

private:
    static constexpr size_t CHUNK = 1024;

    // Parses the items from inStart into outRecords, on a few threads.
    template <class Packet> bool Parse(size_t inStart, std::vector<Packet>& outRecords)
    {
        std::atomic<bool> fits{true};
        RunSideBySide(outRecords.size(),
                      [&](size_t inIndex)
                      {
                          try
                          {
                              outRecords[inIndex] =
                                  JSONUtils::RecordFromJSON<Packet>(std::string(_items[inStart + inIndex]));
                          }
                          catch (const JSONShapeError&)
                          {
                              fits = false;
                          }
                      });
        if (!fits)
        {
            // Read whole, the file tells where and how.
            _damage = RecordFile::Read(_path).Damage;
        }
        return fits;
    }

    // Calls inWork for every index below inCount, spread over a few threads.
    static void RunSideBySide(size_t inCount, const std::function<void(size_t)>& inWork);

    std::string _path;
    std::string _text;
    const RecordAnalysis* _kind = nullptr;
    std::vector<std::string_view> _items;
    std::string _damage;
    std::optional<RecordFile> _whole;
};
