#pragma once

#include "Object.h"

#include <memory>

// A weak reference to a scene object or component; it reads as absent once its target is destroyed.
template <class T> class Handle
{
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* inTarget) : _target(inTarget)
    {
        if (inTarget != nullptr)
        {
            _token = static_cast<const Object*>(inTarget)->LifetimeToken();
        }
    }

    T* Get() const { return _token.expired() ? nullptr : _target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& inOther) const { return Get() == inOther.Get(); }
    bool operator==(const T* inOther) const { return Get() == inOther; }

private:
    T* _target = nullptr;
    std::weak_ptr<void> _token;
};
