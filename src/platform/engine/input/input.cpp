/*
 * Turns device events into calls on pointer handlers and into map events, for one press at a time.
 * Dispatch begins, moves or ends that press, and `press` and `pointer` hold its state between
 * events. A press goes to the nearest willing handler from the hit object up through its parents;
 * on nothing or on a world object, the map hears of it too. Past the drag threshold, a second
 * search picks who gets the drag.
 */
#include "platform/engine/input/input.hpp"

#include <cmath>
#include <ranges>
#include <utility>

#include "platform/engine/render/visual.hpp"

namespace gw {
namespace {

/// In interface units: about ten pixels in a small window.
constexpr float dragThreshold = 22;
constexpr float zoomPerNotch = 1.1f;

struct Hit {
    Object* object = nullptr;
    /// Nothing, or something that stands in the world.
    bool onMap = true;
};

/// A pointer handler that may be destroyed while it is the target.
class Target {
public:
    Target() = default;
    Target(Component* component, PointerHandler* handler) : component(component), handler(handler) {}

    Object* GetObject() const { return component ? component->GetObject() : nullptr; }
    void Send(void (PointerHandler::*message)(const PointerEvent&), const PointerEvent& event) const {
        if (component) (handler->*message)(event);
    }

private:
    Handle<Component> component;
    // Points into the same object as `component`, so it may be followed only while that handle is
    // alive.
    PointerHandler* handler = nullptr;
};

struct Press {
    Handle<Object> object;
    bool onMap = false;
    Target pressTarget;
    Target dragTarget;
};

PointerEvent pointer;
std::optional<Press> press;

Hit HitAt(Vec2 point) {
    VisualCollector collector;
    // Backwards, so that of overlapping visuals the one collected last is hit.
    for (const Placement& placement : collector.Collect() | std::views::reverse) {
        if (placement.IsHitAt(point)) return {placement.visual->GetObject(), !placement.onScreen};
    }
    return {};
}

/// The nearest enabled handler, from an object up, that agrees.
template <class Takes>
Target FindTarget(Object* from, Takes takes) {
    for (Object* object = from; object; object = object->Parent()) {
        for (Component* component : object->Components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component);
            // `takes` comes last because it may act: Zoom passes OnWheel itself, which must not
            // reach a disabled handler. The search stops at the first that accepts.
            if (handler && component->IsEnabled() && takes(*handler)) return {component, handler};
        }
    }
    return {};
}

Target FindPressTarget(Object* from) {
    return FindTarget(from, [](PointerHandler& handler) { return handler.TakesPress(); });
}

void BeginPress(Vec2 position) {
    pointer = {.position = position, .pressPosition = position};
    const Hit hit = HitAt(position);
    press = Press{hit.object, hit.onMap, FindPressTarget(hit.object)};
    Input::OnAnyPress.Raise(hit.object);
    // A listener above may have destroyed the target's component; Send then does nothing.
    press->pressTarget.Send(&PointerHandler::OnPointerDown, pointer);
    if (press->onMap) Input::OnMapPress.Raise(pointer);
}

void BeginDrag() {
    pointer.dragged = true;
    // The whole way from the press, not just the last move: after moves to 15 and then 30 units,
    // TakesDrag and the first OnDrag both see 30.
    pointer.delta = pointer.position - pointer.pressPosition;
    press->dragTarget = FindTarget(press->object, [](PointerHandler& handler) { return handler.TakesDrag(pointer); });
    const Object* taker = press->dragTarget.GetObject();
    // Clearing onMap keeps the later drag from the map and stops EndPress from raising this
    // release again.
    if (taker && std::exchange(press->onMap, false)) Input::OnMapRelease.Raise(pointer);
    // A button that nothing would scroll forgives a slipping finger. Any other press is given up.
    if (press->onMap || (taker && taker != press->pressTarget.GetObject())) {
        // Emptying the target also rules out a click and a second OnPointerUp when the press ends.
        std::exchange(press->pressTarget, {}).Send(&PointerHandler::OnPointerUp, pointer);
    }
    press->dragTarget.Send(&PointerHandler::OnBeginDrag, pointer);
    if (press->onMap) Input::OnMapBeginDrag.Raise(pointer);
}

void MovePointer(Vec2 position) {
    pointer.delta = position - std::exchange(pointer.position, position);
    if (!press) return;
    if (!pointer.dragged && glm::distance(position, pointer.pressPosition) > dragThreshold) BeginDrag();
    if (!pointer.dragged) return;
    press->dragTarget.Send(&PointerHandler::OnDrag, pointer);
    if (press->onMap) Input::OnMapDrag.Raise(pointer);
}

void EndPress(bool mayClick) {
    if (!press) return;
    // Taken out first, so handlers called below find no press in progress and cannot end it twice.
    const Press ended = *std::exchange(press, std::nullopt);
    const Object* target = ended.pressTarget.GetObject();
    // Decided before the handlers run, since they may change what lies under the pointer. A live
    // drag target rules out a click.
    const bool clicks =
        mayClick && target && !ended.dragTarget.GetObject() && Input::PressTargetAt(pointer.position) == target;
    ended.pressTarget.Send(&PointerHandler::OnPointerUp, pointer);
    ended.dragTarget.Send(&PointerHandler::OnEndDrag, pointer);
    if (ended.onMap) Input::OnMapRelease.Raise(pointer);
    if (clicks) ended.pressTarget.Send(&PointerHandler::OnPointerClick, pointer);
}

void Zoom(Vec2 position, float factor) {
    const Hit hit = HitAt(position);
    // A factor of 1.21 is 2 notches, and 1 / 1.1 is -1. The factor must be above 0.
    const float notches = std::log(factor) / std::log(zoomPerNotch);
    const Target taker =
        FindTarget(hit.object, [notches](PointerHandler& handler) { return handler.OnWheel(notches); });
    if (!taker.GetObject() && hit.onMap) Input::OnMapZoom.Raise(position, factor);
}

}  // namespace

bool Input::IsPressed() {
    return press.has_value();
}

const PointerEvent& Input::Pointer() {
    return pointer;
}

Object* Input::ObjectAt(Vec2 screenPoint) {
    return HitAt(screenPoint).object;
}

Object* Input::PressTargetAt(Vec2 screenPoint) {
    return FindPressTarget(ObjectAt(screenPoint)).GetObject();
}

void Input::Dispatch(const device::InputEvent& event) {
    using Type = device::InputEvent::Type;
    switch (event.type) {
        case Type::PointerDown:
            // If the last press is still open, its handlers get their OnPointerUp before
            // BeginPress overwrites it.
            Cancel();
            return BeginPress(event.position);
        case Type::PointerMove:
            return MovePointer(event.position);
        case Type::PointerUp:
            // A release at a new place counts as a move first, so it can still begin a drag. One
            // at the same place sends no empty OnDrag.
            if (event.position != pointer.position) MovePointer(event.position);
            return EndPress(true);
        case Type::Zoom:
            return Zoom(event.position, event.zoom);
        case Type::Text:
        case Type::Key:
            return OnTyping.Raise(event);
        case Type::Back:
            return OnBackKey.Raise();
        default:
            return;
    }
}

// Handlers still get OnPointerUp and OnEndDrag, and the map its release. Without a press nothing
// happens.
void Input::Cancel() {
    EndPress(false);
}

}  // namespace gw
