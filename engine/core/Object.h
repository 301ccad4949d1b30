#pragma once

#include <memory>

// Base of scene objects and components: carries the lifetime token that weak handles watch.
class Object
{
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<void> LifetimeToken() const { return _lifetime; }

private:
    std::shared_ptr<void> _lifetime = std::make_shared<char>(0);
};
