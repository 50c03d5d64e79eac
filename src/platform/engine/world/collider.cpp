#include "platform/engine/world/collider.hpp"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "platform/engine/layout/attributes.hpp"
#include "platform/engine/render/camera.hpp"

namespace gw {
namespace {

/// An enabled collider.
struct Entry {
    /// Rises with each enabling, which gives reports an order that is the same in every run.
    std::uint64_t serial;
    Lifetime presence;
    Collider* collider;
};

struct Contact {
    Entry older;
    Entry newer;

    bool operator<(const Contact& other) const {
        return older.serial != other.older.serial ? older.serial < other.older.serial
                                                  : newer.serial < other.newer.serial;
    }
};

std::vector<Entry> entries;
std::uint64_t lastSerial = 0;
/// Those of the previous frame, sorted.
std::vector<Contact> contacts;
/// The tree's revision when `contacts` were found, and the camera, which places what stands on a screen canvas.
std::uint64_t foundAt = 0;
Affine foundFor;
/// Those of `contacts` with a side that hears its stay, as they were when no event had gained a handler since: in a
/// battle under a pause, the bodies that touch and do not move, and nearly none of them listens.
std::vector<Contact> heardStays;
std::optional<std::uint64_t> heardStaysAt;

/// Sweeps from left to right, so that only neighbours are compared.
std::vector<Contact> FindContacts() {
    struct Placed {
        Entry entry;
        Shape shape;
    };
    std::vector<Placed> placed;
    placed.reserve(entries.size());
    for (const Entry& entry : entries) placed.push_back({entry, entry.collider->WorldShape()});
    std::ranges::sort(placed, {}, [](const Placed& one) { return one.shape.Bounds().min.x; });

    std::vector<Contact> found;
    for (auto left = placed.begin(); left != placed.end(); ++left) {
        const Rect& reach = left->shape.Bounds();
        for (auto right = left + 1; right != placed.end() && right->shape.Bounds().min.x <= reach.max.x; ++right) {
            const Rect& bounds = right->shape.Bounds();
            if (bounds.min.y > reach.max.y || bounds.max.y < reach.min.y || !left->shape.Overlaps(right->shape))
                continue;
            const bool inOrder = left->entry.serial < right->entry.serial;
            found.push_back(inOrder ? Contact{left->entry, right->entry} : Contact{right->entry, left->entry});
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

/// A handler may disable either side, which drops what was still to be reported of it.
void Report(const Contact& contact, Event<Collider*> Collider::*event) {
    const auto& [older, newer] = contact;
    const auto holds = [&contact] { return contact.older.presence.IsAlive() && contact.newer.presence.IsAlive(); };
    if (holds()) (older.collider->*event).Raise(newer.collider);
    if (holds()) (newer.collider->*event).Raise(older.collider);
}

/// Whether either side, while it lasts, has a handler for its stay.
bool IsHeard(const Contact& contact) {
    const auto hears = [](const Entry& side) {
        return side.presence.IsAlive() && side.collider->OnStay.ListenerCount() > 0;
    };
    return hears(contact.older) || hears(contact.newer);
}

/// The stays of contacts found before, reported again to those that hear them.
void ReportStays() {
    if (heardStaysAt != EventBase::Additions()) {
        heardStays.clear();
        std::ranges::copy_if(contacts, std::back_inserter(heardStays), IsHeard);
        heardStaysAt = EventBase::Additions();
    }
    for (const Contact& contact : heardStays) Report(contact, &Collider::OnStay);
}

}  // namespace

Shape Collider::WorldShape() const {
    const Affine toWorld = GetObject()->ToWorld();
    return kind == Kind::Circle ? Shape::Circle(toWorld, offset, radius) : Shape::Box(toWorld, offset, size);
}

void Collider::StepAll() {
    // Places and shapes are written through setters, and counted: the same count finds the same contacts, which all
    // stay.
    const bool anyGone = std::erase_if(entries, [](const Entry& entry) { return !entry.presence.IsAlive(); }) > 0;
    if (!anyGone && Object::Revision() == foundAt && Camera::WorldToScreen() == foundFor) return ReportStays();
    foundAt = Object::Revision();
    foundFor = Camera::WorldToScreen();
    heardStaysAt.reset();
    const std::vector<Contact> before = std::exchange(contacts, FindContacts());

    auto old = before.begin();
    for (const Contact& contact : contacts) {
        for (; old != before.end() && *old < contact; ++old) Report(*old, &Collider::OnExit);
        const bool stays = old != before.end() && !(contact < *old);
        if (stays) ++old;
        Report(contact, stays ? &Collider::OnStay : &Collider::OnEnter);
    }
    for (; old != before.end(); ++old) Report(*old, &Collider::OnExit);
}

void Collider::Configure(const Attributes& attributes) {
    attributes.Read("collider", kind, {{"circle", Kind::Circle}, {"box", Kind::Box}});
    attributes.Read("tag", tag);
    attributes.Read("collider-offset", offset);
    if (kind == Kind::Box) attributes.Read("collider-size", size);
    if (kind == Kind::Circle && attributes.Read("radius", radius) && radius < 0) attributes.Reject("radius");
    if (bool on = true; attributes.Read("collider-enabled", on)) SetEnabled(on);
}

void Collider::OnEnable() {
    entries.push_back({++lastSerial, presence.emplace().GetLifetime(), this});
}

}  // namespace gw
