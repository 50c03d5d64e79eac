/*
 * Hides bubbles and labels of the map while the heads-up display covers them, and labels also
 * while a showing bubble does. Shelters and bubbles enter a static list when enabled and leave it
 * when disabled; a label enters neither. The shelters' rectangles are looked at once a frame and
 * shared, and a bubble tests its own rectangle against them. Rectangles are kept together with a
 * ScreenStanding and measured again once it no longer holds.
 */
#include "ui/widgets/map_label.hpp"

#include <algorithm>
#include <utility>

#include "platform/engine/render/camera.hpp"
#include "platform/engine/time/time.hpp"

namespace gw {
namespace {

/// Interface units around a shelter: enough for a caption that hangs below a button.
constexpr float shelterMargin = 24;
/// Interface units kept between a label and the screen's edges.
constexpr float sideMargin = 12;

/// The shelters that are up, in no order.
std::vector<Handle<HudShelter>>& Shown() {
    static std::vector<Handle<HudShelter>> shown;
    return shown;
}

/// The bubbles that are active, labels left out, in no order.
std::vector<Handle<MapBubble>>& Bubbles() {
    static std::vector<Handle<MapBubble>> bubbles;
    return bubbles;
}

/// The screen that it is drawn on, or none for the map itself: a bubble covers only what shares its screen.
const Object* ScreenOf(const Object& object) {
    const Object* screen = object.Parent();
    while (screen && !screen->IsScreen()) screen = screen->Parent();
    return screen;
}

Rect ScreenRect(const Object& object) {
    return object.ToScreen().Bounds(object.LocalRect());
}

}  // namespace

ScreenStanding ScreenStanding::Now() {
    return {Object::ChangeSpan(), Object::ShapeRevision(), Camera::WorldToScreen()};
}

bool ScreenStanding::Holds(const Object& object) const {
    return shape == Object::ShapeRevision() && camera == Camera::WorldToScreen() && object.StandsSince(span);
}

const std::vector<Rect>& HudShelter::Areas() {
    static std::vector<Rect> areas;
    static std::int64_t measuredInFrame = -1;
    // The shelters that the areas were measured from, and when.
    static std::vector<const HudShelter*> measured;
    static ScreenStanding standing;
    // The first call in a frame goes on; later ones get the same list, so a shelter enabled after
    // that call counts from the next frame.
    if (std::exchange(measuredInFrame, Time::frame) == Time::frame) return areas;
    // Handles that have gone empty must leave before `holds` follows each one.
    std::erase_if(Shown(), [](const Handle<HudShelter>& shelter) { return !shelter; });
    const auto holds = [](const Handle<HudShelter>& shelter) { return standing.Holds(*shelter->GetObject()); };
    // The same shelters in the same order, none of them moved: the old areas still stand. The
    // pointers in `measured` are compared and never followed, so they may outlive their shelters.
    if (std::ranges::equal(Shown(), measured, {}, &Handle<HudShelter>::Get) && std::ranges::all_of(Shown(), holds)) {
        return areas;
    }
    areas.clear();
    measured.clear();
    standing = ScreenStanding::Now();
    for (const Handle<HudShelter>& shelter : Shown()) {
        const Rect rect = ScreenRect(*shelter->GetObject());
        areas.push_back({rect.min - shelterMargin, rect.max + shelterMargin});
        measured.push_back(shelter.Get());
    }
    return areas;
}

void HudShelter::OnEnable() {
    Shown().emplace_back(this);
}

void HudShelter::OnDisable() {
    std::erase_if(Shown(), [this](const Handle<HudShelter>& shelter) { return !shelter || shelter.Get() == this; });
}

MapLabel::Footing MapLabel::FootingNow() const {
    const Object& label = *GetObject();
    const Object* parent = label.Parent();
    return {parent ? parent->ToScreen() : Affine{},
            parent ? parent->LocalRect() : Rect{},
            label.Position(),
            {label.AnchorMin(), label.AnchorMax()},
            label.LocalRect()};
}

bool MapLabel::KeepWithinEdges() {
    if (footing && footingStanding.Holds(*GetObject())) return isOnScreen;
    const Footing now = FootingNow();
    footingStanding = ScreenStanding::Now();
    // The standing can lapse without moving the label's footing. An equal footing keeps the nudge
    // and the last answer, under the fresh standing.
    if (std::exchange(footing, now) == now) return isOnScreen;
    isOnScreen = PlaceWithinEdges();
    return isOnScreen;
}

bool MapLabel::PlaceWithinEdges() {
    Object& label = *GetObject();
    // The old nudge goes first, so that the middle and the overhang are measured from the label's
    // own place and corrections do not add up.
    label.SetNudge({0, 0});
    const Vec2 middle = label.ScreenPosition();
    if (!Rect{{0, 0}, screenSize}.Contains(middle)) return false;
    if (!label.Parent()) return true;
    const Rect rect = ScreenRect(label);
    const Vec2 margin{sideMargin, sideMargin};
    // Each axis is pushed in from whichever edge is too near. A label whose left side is at -5
    // gets 12 + 5 = 17 and ends at 12; one that reaches 5 past the right edge gets -17.
    const Vec2 shift = glm::max(margin - rect.min, Vec2{0, 0}) - glm::max(rect.max - screenSize + margin, Vec2{0, 0});
    // The shift is in screen units but the nudge is in the parent's, so it is turned back as a
    // direction, without the parent's offset.
    if (shift != Vec2{0, 0}) label.SetNudge(label.Parent()->ToScreen().Inverse().Vector(shift));
    return true;
}

void MapLabel::OnUpdate() {
    // The edges come first: this sets the nudge that the overlap tests then measure, and a label
    // off the screen skips those tests.
    SetHidden(!KeepWithinEdges() || IsUnderHud() || IsUnderBubble());
}

void MapBubble::OnEnable() {
    Bubbles().emplace_back(this);
}

void MapBubble::OnDisable() {
    std::erase_if(Bubbles(), [this](const Handle<MapBubble>& bubble) { return !bubble || bubble.Get() == this; });
}

void MapBubble::OnUpdate() {
    SetHidden(IsUnderHud());
}

Rect MapBubble::ScreenArea() const {
    const Object& object = *GetObject();
    // What is hidden is not seen to change.
    if (!object.IsActive()) return ScreenRect(object);
    if (!knownArea || !knownArea->standing.Holds(object)) knownArea = {ScreenStanding::Now(), ScreenRect(object)};
    return knownArea->rect;
}

bool MapBubble::IsUnderHud() const {
    const Rect rect = ScreenArea();
    return std::ranges::any_of(HudShelter::Areas(), [&](const Rect& area) { return area.Overlaps(rect); });
}

bool MapBubble::IsUnderBubble() const {
    const Object& own = *GetObject();
    const Rect rect = ScreenArea();
    const Object* screen = ScreenOf(own);
    return std::ranges::any_of(Bubbles(), [&](const Handle<MapBubble>& bubble) {
        // The other's flag is from its latest update, which may be this frame's or the last one's.
        if (!bubble || bubble->isHidden) return false;
        const Object& other = *bubble->GetObject();
        if (other.IsWithin(own.Parent()) || ScreenOf(other) != screen) return false;
        return bubble->ScreenArea().Overlaps(rect);
    });
}

void MapBubble::SetHidden(bool hidden) {
    // Without this return, hiding twice would store the input already switched off as the bubble's
    // own, and showing it would not bring taps back.
    if (hidden == isHidden) return;
    isHidden = hidden;
    Object& object = *GetObject();
    object.SetOpacity(hidden ? 0 : 1);
    if (hidden) {
        tookInput = object.TakesInput();
        object.SetTakesInput(false);
    } else {
        object.SetTakesInput(tookInput);
    }
}

}  // namespace gw
