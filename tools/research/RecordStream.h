#pragma once

#include "RecordFile.h"
#include "RecordStreamSplitter.h"
#include "engine/core/JSONParser.h"
#include "engine/core/JSONReader.h"
#include "game/profile/JSONUtils.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

// A record file read one batch of records at a time, so that a study of any size passes through in a
// bounded memory: a few blocks of the file's text and the records parsed from them (RecordStreamSplitter
// cuts the list without building it as a tree, and each record is parsed strictly by itself). The file is
// read, cut, parsed and used side by side. A file that is not a list of records in the game's form is read
// whole instead, as RecordFile does, so that it tells where the damage is; so is one whose damage shows part
// way through, to tell it.
class RecordStream
{
public:
    // Throws std::runtime_error when the file is missing, cannot be read or is in use by the game.
    explicit RecordStream(const std::string& inPath);

    const std::string& Path() const { return _path; }
    const RecordAnalysis* Kind() const { return _kind; }
    // Why the file is not a list of records; empty for a sound one.
    const std::string& Damage() const { return _damage; }
    // The file read whole, when it had to be (damaged, or not of the game's form); null otherwise.
    const RecordFile* Whole() const { return _whole ? &*_whole : nullptr; }

    // Calls inVisit with each record of the file in order. False, with Damage() set, when the file turns out
    // to be damaged part way (a record that does not fit its fields, a list cut short); the records before
    // the damage have been visited. Call once.
    template <JSONRecord Packet, class Visit> bool ForEach(Visit&& inVisit)
    {
        return ForEach<Packet>([](const Packet&) { return true; },
                               [&](const Packet& inRecord, bool) { inVisit(inRecord); });
    }

    // The same, with inPrepare(record) run first on the threads that parse, side by side, for work that
    // needs the record alone; inVisit(record, what inPrepare gave) then runs on the caller's thread, in
    // order.
    template <JSONRecord Packet, class Prepare, class Visit>
    bool ForEach(Prepare&& inPrepare, Visit&& inVisit)
    {
        if (!_splitter)
        {
            if (_whole)
            {
                for (const Packet& record : _whole->Records.Of<Packet>())
                {
                    inVisit(record, inPrepare(record));
                }
            }
            return _damage.empty();
        }
        using Prepared = std::decay_t<std::invoke_result_t<Prepare&, const Packet&>>;
        struct Parsed
        {
            std::vector<Packet> Records;
            std::vector<Prepared> Extras;
            bool Fits = true;
        };
        const auto parse = [&inPrepare](RecordStreamSplitter::Batch inBatch)
        {
            JSONParser parser(ITEM_DEPTH);
            Parsed parsed;
            parsed.Records.reserve(inBatch.Items.size());
            parsed.Extras.reserve(inBatch.Items.size());
            for (std::size_t i = 0; i < inBatch.Items.size(); ++i)
            {
                try
                {
                    parsed.Records.push_back(
                        JSONUtils::RecordFromJSON<Packet>(inBatch.Item(i), parser, true));
                }
                catch (const JSONShapeError&)
                {
                    parsed.Fits = false;
                    break;
                }
                parsed.Extras.push_back(inPrepare(parsed.Records.back()));
            }
            return parsed;
        };
        Pipeline<Parsed> pipeline(*_splitter, parse);
        while (std::optional<Parsed> parsed = pipeline.Take())
        {
            for (std::size_t i = 0; i < parsed->Records.size(); ++i)
            {
                inVisit(parsed->Records[i], parsed->Extras[i]);
            }
            if (!parsed->Fits)
            {
                pipeline.Stop();
                TellDamage("it changed while it was read");
                return false;
            }
        }
        return _splitter->EndedSound() || TellDamage({});
    }

private:
    // An item nests within the root object and its list, and the whole text may nest only so deep.
    static constexpr int ITEM_DEPTH = JSONReader::MAX_DEPTH - 2;
    // Batches cut and parsing, ahead of the one in use: enough to keep a few threads parsing.
    static constexpr std::size_t BATCHES_AHEAD = 4;

    // Cuts batches on a thread of its own and has each parsed on another, handing them out in order.
    template <class Parsed> class Pipeline
    {
    public:
        template <class Parse>
        Pipeline(RecordStreamSplitter& ioSplitter, const Parse& inParse)
            : _cutter([this, &ioSplitter, &inParse](std::stop_token inStop)
                      { Cut(inStop, ioSplitter, inParse); })
        {
        }
        ~Pipeline() { Stop(); }
        Pipeline(const Pipeline&) = delete;
        Pipeline& operator=(const Pipeline&) = delete;

        // The next batch parsed; none after the last. Throws what cutting threw.
        std::optional<Parsed> Take()
        {
            std::future<Parsed> next;
            {
                std::unique_lock lock(_mutex);
                _changed.wait(lock, [&] { return !_ready.empty() || _done; });
                if (_ready.empty())
                {
                    if (_failure)
                    {
                        std::rethrow_exception(_failure);
                    }
                    return std::nullopt;
                }
                next = std::move(_ready.front());
                _ready.pop_front();
            }
            _changed.notify_all();
            return next.get();
        }

        // Cuts no further and waits for what is under way.
        void Stop()
        {
            if (_cutter.joinable())
            {
                {
                    // Under the lock, so that the cutter cannot miss it between its check and its wait.
                    const std::lock_guard lock(_mutex);
                    _cutter.request_stop();
                }
                _changed.notify_all();
                _cutter.join();
            }
            _ready.clear();
        }

    private:
        template <class Parse>
        void Cut(std::stop_token inStop, RecordStreamSplitter& ioSplitter, const Parse& inParse)
        {
            try
            {
                for (RecordStreamSplitter::Batch batch; !inStop.stop_requested() && ioSplitter.Next(batch);)
                {
                    std::future<Parsed> parsed = std::async(std::launch::async, inParse, std::move(batch));
                    batch = {};
                    std::unique_lock lock(_mutex);
                    _changed.wait(lock,
                                  [&] { return _ready.size() < BATCHES_AHEAD || inStop.stop_requested(); });
                    _ready.push_back(std::move(parsed));
                    _changed.notify_all();
                }
            }
            catch (...)
            {
                const std::lock_guard lock(_mutex);
                _failure = std::current_exception();
            }
            const std::lock_guard lock(_mutex);
            _done = true;
            _changed.notify_all();
        }

        std::mutex _mutex;
        std::condition_variable _changed;
        std::deque<std::future<Parsed>> _ready;
        bool _done = false;
        std::exception_ptr _failure;
        std::jthread _cutter;
    };

    // Reads the file whole to tell its damage, else inOtherwise; true when there is none. A list with a
    // member after it is sound, but only a whole reading takes it.
    bool TellDamage(const std::string& inOtherwise);

    std::string _path;
    const RecordAnalysis* _kind = nullptr;
    std::string _damage;
    std::optional<RecordFile> _whole;
    std::optional<RecordStreamSplitter> _splitter;
};
