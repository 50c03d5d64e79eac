#pragma once

#include <vector>

#include "platform/engine/scene/component.hpp"

namespace gw {

/// A finger that shows the player one step of the way, until the step is taken or a few seconds have passed.
/// Pointing at something new ends the step before. One guide shows at a time: a guide that begins ends any other.
class Guide {
public:
    static constexpr float timeAutoTurnOffGuide = 4;
    /// In a widget's units, from its bottom left corner to the middle of the finger's ring.
    static constexpr float cornerInset = 40;

    /// True when a guide's finger appears, false when the last one has gone: the home screen's own hints wait
    /// meanwhile.
    static inline Event<bool> OnGuiding;

    /// `host` owns the guide.
    explicit Guide(Component* host) : host(host) {}
    Guide(const Guide&) = delete;
    Guide& operator=(const Guide&) = delete;
    ~Guide();

    static bool IsGuiding() { return shown != nullptr; }

    /// Closes the open panel and takes the camera to a place on the map, where the finger appears: on the middle of its
    /// picture or, `onPlot`, on the ground where it stands, as for a site.
    Guide& PointInCity(Object* place, bool onPlot = false);
    /// At the bottom left corner of a widget in the world, such as a bubble, leaving the view and the panels as they
    /// are: the hand stays outside it and hides none of its texts.
    Guide& PointOnMap(Object* widget);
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
    void ShowRing(bool onPlot);

    /// The guide whose step is under way, if any.
    static inline Guide* shown = nullptr;

    Handle<Component> host;
    Handle<Object> target;
    /// On the map: where the finger points, which takes the taps there.
    Handle<Object> ring;
    TaskHandle timer;
    std::vector<Subscription> endings;
};

}  // namespace gw
