#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

// A map that keeps its most recently used entries within a capacity and drops the oldest beyond it.
// Each entry costs 1 unless a cost function says otherwise (the pixels of an image, say).
template <typename Key, typename Value> class LruCache
{
public:
    using CostFunction = std::function<size_t(const Value&)>;

    explicit LruCache(size_t inCapacity, CostFunction inCost = nullptr)
        : _capacity(inCapacity < 1 ? 1 : inCapacity), _cost(std::move(inCost))
    {
    }

    // The entry, marked as the most recently used; nullptr when absent.
    Value* Find(const Key& inKey)
    {
        const auto found = _index.find(inKey);
        if (found == _index.end())
        {
            return nullptr;
        }
        _entries.splice(_entries.begin(), _entries, found->second);
        return &found->second->second;
    }

    // The newest entry is kept even when it alone is over the capacity.
    Value& Insert(const Key& inKey, Value inValue)
    {
        Erase(inKey);
        _used += CostOf(inValue);
        _entries.emplace_front(inKey, std::move(inValue));
        _index.emplace(inKey, _entries.begin());
        while (_used > _capacity && _entries.size() > 1)
        {
            _used -= CostOf(_entries.back().second);
            _index.erase(_entries.back().first);
            _entries.pop_back();
        }
        return _entries.front().second;
    }

    size_t Size() const { return _entries.size(); }
    size_t Used() const { return _used; }

    void Clear()
    {
        _index.clear();
        _entries.clear();
        _used = 0;
    }

private:
    size_t CostOf(const Value& inValue) const { return _cost ? _cost(inValue) : 1; }

    void Erase(const Key& inKey)
    {
        const auto found = _index.find(inKey);
        if (found != _index.end())
        {
            _used -= CostOf(found->second->second);
            _entries.erase(found->second);
            _index.erase(found);
        }
    }

    size_t _capacity;
    CostFunction _cost;
    std::list<std::pair<Key, Value>> _entries;
    std::unordered_map<Key, typename std::list<std::pair<Key, Value>>::iterator> _index;
    size_t _used = 0;
};
