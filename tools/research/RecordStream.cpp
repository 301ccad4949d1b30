#include "RecordStream.h"

#include "engine/core/TextFile.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace
{
bool IsListEnd(std::string_view inRest)
{
    std::string ends;
    for (const char character : inRest)
    {
        if (!std::isspace(static_cast<unsigned char>(character)))
        {
            ends += character;
        }
    }
    return ends == "]}";
}
} // namespace

RecordStream::RecordStream(const std::string& inPath) : _path(inPath)
{
    std::optional<std::string> text = TextFile::Read(inPath);
    if (!text)
    {
        throw std::runtime_error(inPath + " does not exist");
    }
    _text = std::move(*text);
    _kind = RecordFile::KindOf(inPath, _text);
    // An empty file, as an interrupted write of the game leaves it, holds no records.
    if (std::all_of(_text.begin(), _text.end(),
                    [](char inChar) { return std::isspace(static_cast<unsigned char>(inChar)) != 0; }))
    {
        return;
    }
    // Records without a member of their kind are of no kind, whatever the name says: read whole, they are
    // damage.
    if (RecordFile::KindOfRecords(_text))
    {
        _items = JSONUtils::ItemsOf(_text);
    }
    // The list reads as a list only when nothing but its end follows its last whole item; each item is
    // checked when it is parsed.
    if (!_items.empty() && !IsListEnd(std::string_view(_text).substr(static_cast<size_t>(
                               _items.back().data() + _items.back().size() - _text.data()))))
    {
        _items.clear();
    }
    // What is not a non-empty list of records is rare and small, or damaged: reading it whole says which.
    if (_items.empty())
    {
        _whole = RecordFile::Read(inPath);
        _damage = _whole->Damage;
        _text.clear();
    }
}

void RecordStream::RunSideBySide(size_t inCount, const std::function<void(size_t)>& inWork)
{
    const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
    std::vector<std::jthread> workers;
    for (size_t worker = 1; worker < threads; ++worker)
    {
        workers.emplace_back(
            [&, worker]
            {
                for (size_t i = worker; i < inCount; i += threads)
                {
                    inWork(i);
                }
            });
    }
    for (size_t i = 0; i < inCount; i += threads)
    {
        inWork(i);
    }
}
