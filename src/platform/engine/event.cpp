/*
 * Removes a handler by emptying its listener's owner, so that a raise already running on a copied
 * list skips it too; the next Add to that event sweeps the dead entries out.
 */
#include "platform/engine/event.hpp"

#include <algorithm>

namespace gw {

void Subscription::End() const {
    if (const auto lifetime = owner.lock()) *lifetime = {};
}

void EventBase::Unsubscribe(const Tracked* owner) {
    for (const auto& listener : listeners) {
        if (listener->owner == owner->GetLifetime()) listener->owner = {};
    }
}

void EventBase::Clear() {
    for (const auto& listener : listeners) listener->owner = {};
    listeners.clear();
}

int EventBase::ListenerCount() const {
    return static_cast<int>(
        std::ranges::count_if(listeners, [](const auto& listener) { return listener->owner.IsAlive(); }));
}

Subscription EventBase::Add(std::shared_ptr<Listener> listener, const Tracked* owner) {
    std::erase_if(listeners, [](const auto& old) { return !old->owner.IsAlive(); });
    listener->owner = owner->GetLifetime();
    listeners.push_back(listener);
    ++additions;
    // Shares ownership with the listener but points at its owner field. Subscription holds it
    // weakly, so it never keeps a listener alive.
    return Subscription(std::shared_ptr<Lifetime>(listener, &listener->owner));
}

}  // namespace gw
