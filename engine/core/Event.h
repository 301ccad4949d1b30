#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Identifies a listener added as a plain callable, for removing it later.
struct ListenerToken
{
    std::uint64_t Id = 0;
    bool operator==(const ListenerToken&) const = default;
};

// A list of callbacks called in the order added. Listeners are identified by a (target, member function) pair
// or by a token. A listener may add or remove listeners, or destroy the event's owner, while the event runs:
// each raise works on a snapshot, listeners added during it are first called by the next raise, and listeners
// removed during it are not called any more.
template <class... Args> class Event
{
public:
    using Callback = std::function<void(Args...)>;

    template <class T> void AddListener(T* inTarget, void (T::*inMethod)(Args...))
    {
        auto entry = std::make_shared<Entry>();
        entry->Target = inTarget;
        entry->Method = MethodKey(inMethod);
        entry->Call = [inTarget, inMethod](Args... inArgs) { (inTarget->*inMethod)(inArgs...); };
        _entries.push_back(std::move(entry));
    }

    ListenerToken AddListener(Callback inCallback)
    {
        auto entry = std::make_shared<Entry>();
        entry->Token = ListenerToken{NextTokenId()};
        entry->Call = std::move(inCallback);
        ListenerToken token = entry->Token;
        _entries.push_back(std::move(entry));
        return token;
    }

    // Removes the most recently added matching listener, as delegate removal does.
    template <class T> void RemoveListener(T* inTarget, void (T::*inMethod)(Args...))
    {
        const auto key = MethodKey(inMethod);
        RemoveLast([&](const Entry& entry) { return entry.Target == inTarget && entry.Method == key; });
    }

    void RemoveListener(ListenerToken inToken)
    {
        RemoveLast([&](const Entry& entry) { return entry.Token.Id != 0 && entry.Token == inToken; });
    }

    void RemoveAllListeners()
    {
        for (auto& entry : _entries)
        {
            entry->Removed = true;
        }
        _entries.clear();
    }

    void Invoke(Args... inArgs)
    {
        if (_entries.empty())
        {
            return;
        }
        // The snapshot keeps every callback alive even if this event is destroyed by one of them.
        const std::vector<std::shared_ptr<Entry>> snapshot = _entries;
        for (const auto& entry : snapshot)
        {
            if (!entry->Removed)
            {
                entry->Call(inArgs...);
            }
        }
    }

    std::size_t ListenerCount() const { return _entries.size(); }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Entry
    {
        const void* Target = nullptr;
        Key Method{};
        ListenerToken Token;
        Callback Call;
        bool Removed = false;
    };

    template <class M> static Key MethodKey(M inMethod)
    {
        static_assert(sizeof(M) <= sizeof(Key), "member function pointer larger than expected");
        Key key{};
        std::memcpy(key.data(), &inMethod, sizeof(M));
        return key;
    }

    static std::uint64_t NextTokenId()
    {
        static std::uint64_t next = 0;
        return ++next;
    }

    template <class Pred> void RemoveLast(Pred inMatches)
    {
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it)
        {
            if (inMatches(**it))
            {
                (*it)->Removed = true;
                _entries.erase(std::next(it).base());
                return;
            }
        }
    }

    std::vector<std::shared_ptr<Entry>> _entries;
};

using Action = Event<>;

// An event placed in a scene: listeners wired when the scene is built are kept apart from those added at run
// time, and RemoveAllListeners removes only the run-time ones. Wired listeners are called first.
template <class... Args> class SceneEvent
{
public:
    template <class T> void AddPersistentListener(T* inTarget, void (T::*inMethod)(Args...))
    {
        _persistent.AddListener(inTarget, inMethod);
    }
    ListenerToken AddPersistentListener(typename Event<Args...>::Callback inCallback)
    {
        return _persistent.AddListener(std::move(inCallback));
    }

    template <class T> void AddListener(T* inTarget, void (T::*inMethod)(Args...))
    {
        _runtime.AddListener(inTarget, inMethod);
    }
    ListenerToken AddListener(typename Event<Args...>::Callback inCallback)
    {
        return _runtime.AddListener(std::move(inCallback));
    }
    template <class T> void RemoveListener(T* inTarget, void (T::*inMethod)(Args...))
    {
        _runtime.RemoveListener(inTarget, inMethod);
    }
    void RemoveListener(ListenerToken inToken) { _runtime.RemoveListener(inToken); }
    void RemoveAllListeners() { _runtime.RemoveAllListeners(); }

    void Invoke(Args... inArgs)
    {
        // Both lists are snapshot before any listener runs, so a listener may destroy the owner.
        Event<Args...> persistent = _persistent;
        Event<Args...> runtime = _runtime;
        persistent.Invoke(inArgs...);
        runtime.Invoke(inArgs...);
    }

    std::size_t PersistentListenerCount() const { return _persistent.ListenerCount(); }
    std::size_t RuntimeListenerCount() const { return _runtime.ListenerCount(); }

private:
    Event<Args...> _persistent;
    Event<Args...> _runtime;
};
