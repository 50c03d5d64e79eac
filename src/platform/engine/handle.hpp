#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace gw {

/// Tells whether one particular Tracked still exists, however long ago it went.
class Lifetime {
public:
    constexpr Lifetime() = default;

    bool IsAlive() const { return generation != nullptr && *generation == expected; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;

    /// A counter that is never freed. It steps when its holder goes, and is then lent to another.
    std::uint32_t* generation = nullptr;
    std::uint32_t expected = 0;
};

/// Base of everything that can be pointed at by a Handle, own a subscription or be the target of a tween.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Lifetime GetLifetime() const { return lifetime; }
    /// How many have gone so far, so that one who checks many lifetimes may skip the check while none has.
    static std::uint64_t Departures();

protected:
    /// Makes every handle read as null from now on, ahead of the destructor.
    void Expire();

private:
    Lifetime lifetime;
};

/// Throws std::logic_error: following a null handle is a bug, and must never read freed memory.
[[noreturn]] void ThrowNullHandle(const char* where);

/// A pointer that reads as null once its target is destroyed. T may be incomplete where a handle is only declared.
template <class T>
class Handle {
public:
    constexpr Handle() = default;
    constexpr Handle(std::nullptr_t) {}
    Handle(T* target) : target(target), lifetime(target ? target->GetLifetime() : Lifetime{}) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return lifetime.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!lifetime.IsAlive()) ThrowNullHandle(__PRETTY_FUNCTION__);
        return target;
    }

private:
    T* target = nullptr;
    Lifetime lifetime;
};

}  // namespace gw
