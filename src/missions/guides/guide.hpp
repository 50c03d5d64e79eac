#pragma once

#include <vector>

#include "platform/engine/scene/component.hpp"

namespace gw {

/// A finger that shows the player one step of the way, until the step is taken or a few seconds have passed.
/// Pointing at something new ends the step before.
class Guide {
public:
    static constexpr float timeAutoTurnOffGuide = 4;

    /// `host` owns the guide.
    explicit Guide(Component* host) : host(host) {}

    /// Closes the open panel and takes the camera to a place on the map, where the finger appears.
    Guide& PointInCity(Object* place);
    Guide& PointAt(const Component* widget);

    /// Ends this step when an event is raised, and then runs `next`.
    template <class... Args>
    Guide& EndOn(Event<Args...>& event, Action next = {}) {
        endings.push_back(event.Subscribe(host.Get(), [this, next] {
            SetOff();
            Call(next);
        }));
        return *this;
    }

    void SetOff();

private:
    void Begin(Object* newTarget);
    void ShowRing();

    Handle<Component> host;
    Handle<Object> target;
    /// On the map: what takes the taps at the finger.
    Handle<Object> ring;
    TaskHandle timer;
    std::vector<Subscription> endings;
};

}  // namespace gw
