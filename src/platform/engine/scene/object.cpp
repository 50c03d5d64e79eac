/*
 * Keeps the ownership, activity and geometry of the scene tree in step. Edits to the tree raise
 * the shape revision and stamp the branch up to the root, so that what was found for untouched
 * branches can be kept. Showing, hiding, reparenting and dooming end in RefreshActive, which
 * settles a branch's flags before it calls any component. Places are composed from the root or a
 * screen canvas downwards.
 */
#include "platform/engine/scene/object.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/engine/layout/attributes.hpp"
#include "platform/engine/render/camera.hpp"
#include "platform/engine/render/visual.hpp"
#include "platform/engine/scene/scene_tree.hpp"
#include "platform/engine/type_name.hpp"

namespace gw {
namespace {

// Searches level by level, so a shallower match wins over a deeper one. The index stays good when
// push_back moves the queue's storage, which an iterator would not.
Object* FindNearest(Object* from, std::string_view id, bool includeSelf) {
    if (includeSelf && from->name == id) return from;
    std::vector<Object*> queue = from->Children();
    for (std::size_t next = 0; next < queue.size(); ++next) {
        Object* object = queue[next];
        if (object->name == id) return object;
        for (int i = 0; i < object->ChildCount(); ++i) queue.push_back(object->Child(i));
    }
    return nullptr;
}

}  // namespace

Object::~Object() {
    ++shapeRevision;
}

void Object::SetSizer(Sizer* value) {
    sizer = value;
    ++shapeRevision;
    MarkChanged();
}

void Object::SetActive(bool value) {
    if (activeSelf == value || doomed) return;
    activeSelf = value;
    ChangedAmongSiblings();
    RefreshActive();
}

void Object::ChangedAmongSiblings() const {
    ++shapeRevision;
    // From the parent as it is now, which may be a new one for an object that was stamped under the old.
    if (parent) {
        parent->activeChildrenStale = true;
        parent->MarkChanged();
    }
    MarkChanged();
}

const std::vector<Object*>& Object::ActiveChildren() const {
    if (std::exchange(activeChildrenStale, false)) {
        activeChildren.clear();
        for (const auto& child : children) {
            if (child->activeSelf) activeChildren.push_back(child.get());
        }
    }
    return activeChildren;
}

void Object::RefreshActive() {
    // The flags of the whole branch are settled first: the callbacks may change the tree again.
    std::vector<Handle<Component>> changed;
    PropagateActive(changed);
    // An earlier callback may have destroyed a later component; its handle then reads as null and
    // is passed over.
    for (const Handle<Component>& component : changed) {
        if (component) component->Refresh();
    }
}

void Object::PropagateActive(std::vector<Handle<Component>>& changed) {
    const bool now = activeSelf && (!parent || parent->active);
    // A flag that stays the same leaves everything below it right too. A child that is hidden
    // itself stays inactive when its parent is shown, so the walk stops there.
    if (now == active) return;
    active = now;
    // Its changes while hidden were not stamped.
    if (active) {
        lookChangedIn = changeSpan;
        MarkChanged();
    }
    for (const auto& child : children) child->PropagateActive(changed);
    for (const auto& component : components) {
        // Tasks of the whole hidden branch stop before any OnDisable runs. Children are listed
        // before their parent's components, so their callbacks also come first.
        if (!active) component->StopAllTasks();
        changed.emplace_back(component.get());
    }
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> copy;
    copy.reserve(children.size());
    for (const auto& child : children) copy.push_back(child.get());
    return copy;
}

Object* Object::AddChild(std::string childName) {
    Object* child = children.emplace_back(new Object).get();
    child->name = std::move(childName);
    child->parent = this;
    // Taken over directly, as there are no components to call yet. PropagateActive relies on this
    // flag agreeing with the parent's.
    child->active = active;
    child->source = source;
    activeChildrenStale = true;
    ++shapeRevision;
    child->MarkChanged();
    return child;
}

// Needs a parent. The caller takes over ownership, and dropping the result destroys the object and
// its branch.
std::unique_ptr<Object> Object::Detach() {
    const auto slot = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*slot);
    parent->children.erase(slot);
    // Must run while `parent` is still the old one, whose list of active children would otherwise
    // keep this object.
    ChangedAmongSiblings();
    parent = nullptr;
    return self;
}

void Object::SetParent(Object* newParent) {
    if (!newParent) newParent = SceneTree::Scene();
    // Checked before detaching, so a throw leaves the tree as it was. Without it, a branch could
    // come to own itself.
    if (newParent->IsWithin(this)) throw std::logic_error(fmt::format("\"{}\" cannot stand below itself", name));
    std::unique_ptr<Object> self = Detach();
    newParent->children.push_back(std::move(self));
    parent = newParent;
    ChangedAmongSiblings();
    // Components hear of the move only if it changes whether they are active; between two shown
    // parents nothing is called.
    RefreshActive();
}

int Object::SiblingIndex() const {
    const auto slot = std::ranges::find(parent->children, this, &std::unique_ptr<Object>::get);
    return static_cast<int>(slot - parent->children.begin());
}

void Object::SetSiblingIndex(int index) {
    const auto from = parent->children.begin() + SiblingIndex();
    const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    // Both rotations shift the objects in between by one place. In A B C D, moving A to 2 gives B
    // C A D, and moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    ChangedAmongSiblings();
}

bool Object::IsWithin(const Object* ancestor) const {
    return this == ancestor || (parent && parent->IsWithin(ancestor));
}

void Object::KeepAcrossScenes() {
    if (!IsWithin(SceneTree::Survivors())) SetParent(SceneTree::Survivors());
}

void Object::Destroy() {
    if (!SceneTree::IsBranch(*this)) Doom();
}

void Object::Doom() {
    if (doomed) return;
    doomed = true;
    SceneTree::Doom(*this);
    // Written directly, as SetActive ignores an object that is already doomed.
    activeSelf = false;
    ChangedAmongSiblings();
    RefreshActive();
}

Component* Object::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    ++shapeRevision;
    MarkChanged();
    if (auto* visual = dynamic_cast<Visual*>(component.get())) visuals.push_back(visual);
    return components.emplace_back(std::move(component)).get();
}

Component* Object::AddAndCreate(std::unique_ptr<Component> component) {
    Component* added = Attach(std::move(component));
    SceneTree::Create({added});
    return added;
}

std::vector<Component*> Object::Components() const {
    std::vector<Component*> copy;
    for (const auto& component : components) copy.push_back(component.get());
    return copy;
}

std::vector<Component*> Object::AllComponents() const {
    std::vector<Component*> all;
    std::vector<const Object*> stack{this};
    while (!stack.empty()) {
        const Object* object = stack.back();
        stack.pop_back();
        for (const auto& component : object->components) all.push_back(component.get());
        // Pushed last to first, so that the first child is popped next and the result keeps the
        // order of the tree.
        for (int i = object->ChildCount() - 1; i >= 0; --i) stack.push_back(object->Child(i));
    }
    return all;
}

// Only the first part of the id may match this object itself: from an object named "row",
// "row/row" looks for another below it. The search never goes back, so if the nearest "row" lacks
// the next part, a farther "row" is not tried. An empty id gives this object.
Object* Object::TryFind(std::string_view id) {
    Object* found = this;
    for (bool first = true; found && !id.empty(); first = false) {
        const std::size_t slash = id.find('/');
        found = FindNearest(found, id.substr(0, slash), first);
        id = slash == std::string_view::npos ? "" : id.substr(slash + 1);
    }
    return found;
}

void Object::ThrowMissing(std::string_view id, const std::type_info& type) const {
    throw LayoutError(fmt::format("{}: no {} with the id \"{}\" in \"{}\"", source, TypeName(type), id, name));
}

Rect Object::LocalRect() const {
    // Anchors at one point multiply the parent's size by zero, so the walk up can stop here. A
    // `sizeDelta` of 100 by 40 with a centred pivot then gives corners at -50, -20 and 50, 20.
    const bool stretches = parent && anchorMin != anchorMax;
    return RectIn(stretches ? parent->LocalRect() : Rect{});
}

Vec2 Object::Size() const {
    return LocalRect().Size();
}

Vec2 Object::LocalPosition() const {
    return parent ? PivotIn(parent->LocalRect()) : position;
}

Affine Object::ToWorld() const {
    return PlacementTo(false).map;
}

Affine Object::ToScreen() const {
    return PlacementTo(true).map;
}

Object::Placement Object::PlacementTo(bool screen) const {
    // A screen canvas and the root take no rectangle from above.
    if (isScreen) {
        // The origin is the pivot, so it is moved in from the screen's corner. On a screen of 800
        // by 600 with a centred pivot it lands on 400, 300, and the rectangle's corner at -400,
        // -300 falls on 0, 0.
        const Affine own = Affine::From(pivot * screenSize + position, rotation, scale);
        return {screen ? own : Camera::ScreenToWorld() * own, RectIn({})};
    }
    if (!parent) {
        const Affine own = Affine::From(position, rotation, scale);
        return {screen ? Camera::WorldToScreen() * own : own, RectIn({})};
    }
    const Placement above = parent->PlacementTo(screen);
    const Rect rect = RectIn(anchorMin != anchorMax ? above.rect : Rect{});
    // The pivot's place needs the parent's real rectangle even when the size does not: if that
    // spans -50 to 50 in x, an anchor at 1 with no offset lies at 50.
    return {above.map * Affine::From(PivotIn(above.rect), rotation, scale), rect};
}

Vec2 Object::PositionAt(Vec2 world) const {
    // Shifts `position` by the distance still to go, which leaves the share of anchors and nudge
    // alone. With `position` 10 and local position 30, a target at 50 in the parent's space gives
    // 30.
    return position + parent->ToWorld().Inverse().Point(world) - LocalPosition();
}

void Object::SetScreenPosition(Vec2 screen) {
    SetLocalPosition(parent->ToScreen().Inverse().Point(screen));
}

}  // namespace gw
