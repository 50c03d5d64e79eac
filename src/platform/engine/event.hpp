#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/engine/handle.hpp"

namespace gw {

/// A callback that may be empty.
using Action = std::function<void()>;

/// Calls a callback unless it is empty. It runs as a copy, so it may replace the variable it came from.
template <class... Params, class... Args>
void Call(std::function<void(Params...)> callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

/// One handler's place in an event. Dropping it leaves the handler subscribed.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Lifetime> owner) : owner(std::move(owner)) {}

    /// Takes the handler off its event. Ending twice does nothing.
    void End() const;

private:
    std::weak_ptr<Lifetime> owner;
};

/// The part of Event that does not depend on its arguments.
class EventBase {
public:
    /// Ends all of one owner's subscriptions.
    void Unsubscribe(const Tracked* owner);
    /// Ends every subscription.
    void Clear();
    /// How many handlers would hear a raise now.
    int ListenerCount() const;
    /// How many handlers have been added to any event so far: while it stays, no event has gained one.
    static std::uint64_t Additions() { return additions; }

protected:
    struct Listener {
        Lifetime owner;
    };

    Subscription Add(std::shared_ptr<Listener> listener, const Tracked* owner);

    std::vector<std::shared_ptr<Listener>> listeners;

private:
    static inline std::uint64_t additions = 0;
};

/// A synchronous multicast event. Handlers run in subscription order, and each ends with its owner.
/// One that is added during a raise waits for the next; one that is removed during a raise is skipped.
template <class... Args>
class Event : public EventBase {
public:
    /// `handler` is a member function of `owner` or any callable, taking all of the arguments or none.
    template <class Owner, class Handler>
    Subscription Subscribe(Owner* owner, Handler handler) {
        auto listener = std::make_shared<TypedListener>();
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            if constexpr (std::is_invocable_v<Handler, Owner*, Args...>) {
                listener->call = [owner, handler](Args... args) { (owner->*handler)(args...); };
            } else {
                listener->call = [owner, handler](Args...) { (owner->*handler)(); };
            }
        } else if constexpr (std::is_invocable_v<Handler, Args...>) {
            listener->call = std::move(handler);
        } else {
            listener->call = [handler](Args...) { handler(); };
        }
        return Add(std::move(listener), owner);
    }

    /// Runs the handlers of a copy of the list, which they may change meanwhile. A short list is copied onto the
    /// stack: most events are raised every frame, each with a few handlers, and many with none.
    void Raise(Args... args) const {
        if (listeners.empty()) return;
        if (listeners.size() > shortList) return Notify(std::vector(listeners), args...);
        std::array<std::shared_ptr<Listener>, shortList> snapshot;
        std::size_t count = 0;
        for (const auto& listener : listeners) snapshot[count++] = listener;
        Notify(std::span(snapshot).first(count), args...);
    }

private:
    static constexpr std::size_t shortList = 8;

    template <class Listeners>
    static void Notify(const Listeners& snapshot, Args... args) {
        for (const auto& listener : snapshot) {
            if (listener->owner.IsAlive()) static_cast<const TypedListener&>(*listener).call(args...);
        }
    }

    struct TypedListener : Listener {
        std::function<void(Args...)> call;
    };
};

}  // namespace gw
