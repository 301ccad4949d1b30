#pragma once

#include <cstddef>
#include <memory>
#include <typeindex>
#include <vector>

// The records of one file or table, all of one registered type, held without naming the type, so that the
// tools pass any task's records along; the type's own code gets them back with Of<Packet>().
class RecordSet
{
public:
    RecordSet() = default;

    template <class Packet>
    explicit RecordSet(std::vector<Packet> inRecords)
        : _type(typeid(Packet)), _size(inRecords.size()),
          _at([](const void* inRecords, size_t inIndex) -> const void*
              { return &(*static_cast<const std::vector<Packet>*>(inRecords))[inIndex]; })
    {
        _records = std::make_shared<std::vector<Packet>>(std::move(inRecords));
    }

    size_t Size() const { return _size; }
    bool Empty() const { return _size == 0; }
    // The record at inIndex, of the set's type.
    const void* At(size_t inIndex) const { return _at(_records.get(), inIndex); }

    // The records when they are of class Packet; none otherwise.
    template <class Packet> const std::vector<Packet>& Of() const&
    {
        static const std::vector<Packet> NONE;
        return _records && _type == typeid(Packet) ? *static_cast<const std::vector<Packet>*>(_records.get())
                                                   : NONE;
    }
    // A copy, from a set about to go (the records of a file read in the same expression).
    template <class Packet> std::vector<Packet> Of() &&
    {
        return static_cast<const RecordSet&>(*this).Of<Packet>();
    }

private:
    std::shared_ptr<void> _records;
    std::type_index _type = typeid(void);
    size_t _size = 0;
    const void* (*_at)(const void*, size_t) = nullptr;
};
