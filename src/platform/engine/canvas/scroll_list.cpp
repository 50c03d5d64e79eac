/*
 * Scrolls a content object behind a clipping window by changing its position along one axis.
 * OnUpdate picks one of three motions: a drag while `dragOffset` is set, else a glide while
 * `glideTarget` is set, else coasting on `velocity`. All of them move the content through
 * SetOffset, which raises OnScrolled. Offsets run from 0 at the start to MaxOffset, and only a
 * drag or a coast may leave that range, after which Coast springs the content back.
 */
#include "platform/engine/canvas/scroll_list.hpp"

#include "platform/engine/layout/attributes.hpp"
#include "platform/engine/time/time.hpp"

namespace gw {
namespace {

// Shares are per frame.
constexpr float coastingShare = 0.96f;
constexpr float coastingSharePastEnd = 0.6f;
constexpr float springShare = 0.18f;
constexpr float glideShare = 0.25f;
constexpr float velocitySmoothing = 0.4f;
/// How much of a drag past an end the content follows.
constexpr float elasticity = 0.35f;
constexpr float restingSpeed = 20;
constexpr float maxSpeed = 9000;
constexpr float snapDistance = 0.5f;
constexpr float unitsPerNotch = 180;
constexpr float thumbWidth = 12;
constexpr float shortestThumb = 80;

// Lands exactly on `to` once within `snapDistance`, and OnUpdate relies on that equality to end a
// glide. From 0 towards 100 at a share of 0.25 it gives 25, then 43.75.
float Approach(float from, float to, float share) {
    return std::abs(to - from) < snapDistance ? to : from + (to - from) * share;
}

}  // namespace

void ScrollList::Configure(const Attributes& attributes) {
    fit = Fit::Stretch;
    Image::Configure(attributes);
    GetObject()->SetClips(true);
    attributes.Read("axis", axis, {{"horizontal", 0}, {"vertical", 1}});
    attributes.Read("interactable", interactable);
    attributes.Read("thumb-picture", thumbPicture);
}

void ScrollList::OnCreate() {
    Object& list = *GetObject();
    content = list.ChildCount() > 0 ? list.Child(0) : list.AddChild();
    // Anchor and pivot both lie on the starting edge, the left or the top, so position 0 means not
    // scrolled and growing content extends towards the far end.
    content->SetAnchors(axis == 0 ? Vec2{0, 0} : Vec2{0, 1}, axis == 0 ? Vec2{0, 1} : Vec2{1, 1});
    content->SetPivot((content->AnchorMin() + content->AnchorMax()) / 2.0f);
    content->SetPosition({0, 0});
    content->SetSizeDelta(WithAxis(content->SizeDelta(), 1 - axis, 0));
    Image::OnCreate();

    if (!thumbPicture) return;
    // Added after the content has been picked, so that the thumb can't be taken for the first
    // child.
    thumb = list.AddChild();
    thumb->SetSizeDelta({thumbWidth, thumbWidth});
    thumb->Add<Image>()->SetPicture(thumbPicture);
}

float ScrollList::ContentWidth() const {
    return content ? WantedWidth(*content) : 0;
}

float ScrollList::ContentHeight(float width) const {
    // Content that scrolls sideways isn't wrapped to the window, so its height is asked for at its
    // own width.
    return content ? WantedHeight(*content, axis == 0 ? WantedWidth(*content) : width) : 0;
}

void ScrollList::Arrange() {
    if (!thumb) return;
    // Must come before MaxOffset, which reads the content's size.
    FitToContent(*content);
    const float window = GetObject()->Size()[axis];
    const float hidden = MaxOffset();
    thumb->SetOpacity(hidden > snapDistance);
    if (hidden <= 0) return;
    const float share = NormalizedPosition();
    // With pivot and anchor at the same share, the thumb touches the list's start at 0 and its end
    // at 1, whatever its length. Vertically the share is turned round, since y grows upwards.
    thumb->SetPivot(axis == 0 ? Vec2{share, 0} : Vec2{1, 1 - share});
    thumb->SetAnchor(thumb->Pivot());
    // The thumb is to the window as the window is to the content: a window of 400 with 600 hidden
    // gives 160. With 3600 hidden it would be 40, so it is held at 80.
    thumb->SetSizeDelta(
        WithAxis(thumb->SizeDelta(), axis, std::max(shortestThumb, window * window / (window + hidden))));
}

float ScrollList::NormalizedPosition() const {
    const float end = MaxOffset();
    return end > 0 ? WithinEnds(Offset()) / end : 0;
}

void ScrollList::SetNormalizedPosition(float position) {
    ArrangeNow(GetObject());
    StopMovement();
    // Anything not above 0, NaN included, goes to the start.
    SetOffset(position > 0 ? WithinEnds(position * MaxOffset()) : 0);
}

void ScrollList::ScrollTo(Object* item, bool glide) {
    ArrangeNow(GetObject());
    StopMovement();
    // Summed in the tree, since a window that is still popping open has no extent on the screen.
    Vec2 center = item->LocalRect().Center();
    // Climbs from the item to this list, which gives the item's centre in the list's own space.
    // The item has to be somewhere below the list.
    for (const Object* step = item; step && step != GetObject(); step = step->Parent()) center += step->LocalPosition();
    const float target = WithinEnds(Offset() + (GetObject()->LocalRect().Center() - center)[axis] * Forward());
    if (glide) {
        glideTarget = target;
    } else {
        SetOffset(target);
    }
}

void ScrollList::StopMovement() {
    velocity = 0;
    dragOffset.reset();
    glideTarget.reset();
}

void ScrollList::OnUpdate() {
    if (dragOffset) {
        // OnDrag has already moved the content; this only measures its speed. The smoothed
        // velocity outlives the drag, and Coast carries on with it.
        const float speed = std::clamp((Offset() - lastOffset) / Time::step, -maxSpeed, maxSpeed);
        velocity += (speed - velocity) * velocitySmoothing;
        lastOffset = Offset();
    } else if (glideTarget) {
        // Held within the ends again in each frame, as the content may have changed size since the
        // glide began.
        const float target = WithinEnds(*glideTarget);
        const float next = Approach(Offset(), target, glideShare);
        // Cleared before SetOffset raises OnScrolled, so that a glide started by a handler isn't
        // wiped.
        if (next == target) glideTarget.reset();
        SetOffset(next);
    } else {
        Coast();
    }
}

// Also runs at rest, which pulls content back if it has shrunk. With no velocity, 100 past an end
// becomes 82 past it in one frame.
void ScrollList::Coast() {
    const float offset = Offset() + velocity * Time::step;
    const float held = WithinEnds(offset);
    velocity *= offset == held ? coastingShare : coastingSharePastEnd;
    if (std::abs(velocity) < restingSpeed) velocity = 0;
    SetOffset(Approach(offset, held, springShare));
}

bool ScrollList::TakesDrag(const PointerEvent& event) const {
    const Vec2 way = glm::abs(event.position - event.pressPosition);
    // A drag across it is left to a list around it, if there is one.
    return interactable && (way[axis] >= way[1 - axis] || !GetObject()->Parent()->GetAbove<ScrollList>());
}

void ScrollList::OnBeginDrag(const PointerEvent&) {
    StopMovement();
    lastOffset = Offset();
    const float held = WithinEnds(lastOffset);
    // Undoes the elasticity that OnDrag applies: content caught 35 past an end counts as dragged
    // 100 past it, so it doesn't jump.
    dragOffset = held + (lastOffset - held) / elasticity;
}

void ScrollList::OnDrag(const PointerEvent& event) {
    // StopMovement clears this even in mid-drag, and the rest of that drag is then ignored.
    if (!dragOffset) return;
    *dragOffset += GetObject()->ToScreen().Inverse().Vector(event.delta)[axis] * Forward();
    const float held = WithinEnds(*dragOffset);
    SetOffset(held + (*dragOffset - held) * elasticity);
}

bool ScrollList::OnWheel(float notches) {
    if (!interactable || MaxOffset() <= 0) return false;
    velocity = 0;
    // Counts from the pending target, so quick notches add up: two of -1 from offset 0 aim at 360,
    // if the content is that long.
    glideTarget = WithinEnds(glideTarget.value_or(Offset()) - notches * unitsPerNotch);
    return true;
}

void ScrollList::SetOffset(float offset) {
    if (offset == Offset()) return;
    content->SetPosition(WithAxis(content->Position(), axis, offset * Forward()));
    OnScrolled.Raise(NormalizedPosition());
}

// Never negative, as WithinEnds needs an upper bound that isn't below 0.
float ScrollList::MaxOffset() const {
    return std::max(0.0f, content->Size()[axis] - GetObject()->Size()[axis]);
}

}  // namespace gw
