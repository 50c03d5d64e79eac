#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/handle.hpp"
#include "platform/engine/math.hpp"

namespace gw {

class Component;
class Sizer;
class Visual;

/// Sorting layers, from back to front.
enum class Layer { Map, Armies, UI };

/// An object's part in automatic layout.
struct Flow {
    /// `grow`: its share of the spare length of a row or column.
    float grow = 0;
    /// `floats`: the group that it stands in leaves it alone.
    bool floats = false;
    /// The last `sizeDelta` that layout wrote. A side that differs has been given a length, and keeps it.
    Vec2 lentSize{0, 0};
};

/// A node of the scene tree: a place, a rectangle and some components. Its parent owns it; keep a Handle to it.
///
/// Sprites and widgets are the same kind of node. In the world a unit is 100 pixels of art; below a canvas it is an
/// interface unit. y points up.
class Object final : public Tracked {
public:
    ~Object() override;

    /// The layout's `id`.
    std::string name;

    /// Its part in automatic layout: set as it is built, and then layout's own notes.
    Flow flow;

    /// Counts every change to what the tree shows: its shape, and the fields of objects and visuals that place, colour
    /// and fill what is drawn. While it stays the same, so does every frame of a still camera.
    static std::uint64_t Revision() { return shapeRevision + lookRevision; }
    /// Counts a change to what it or one of its components draws. What is hidden is not seen to change, as showing it
    /// counts.
    void NoteChange() const {
        if (!active) return;
        ++lookRevision;
        lookChangedIn = changeSpan;
        MarkChanged();
    }
    /// Writes a field that it or one of its components draws, and counts the change if there is one.
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        NoteChange();
    }

    /// From the anchor in the parent's rectangle to this object's pivot. Without a rectangle: the local position.
    Vec2 Position() const { return position; }
    void SetPosition(Vec2 value) { Change(position, value); }
    void SetPositionX(float x) { SetPosition({x, position.y}); }
    void SetPositionY(float y) { SetPosition({position.x, y}); }
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value) { Change(scale, value); }
    void SetScaleY(float y) { SetScale({scale.x, y}); }
    /// Degrees, counter-clockwise.
    float Rotation() const { return rotation; }
    void SetRotation(float degrees) { Change(rotation, degrees); }
    /// The part of the parent's rectangle that this one hangs on, as fractions from its bottom left.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max) {
        Change(anchorMin, min);
        Change(anchorMax, max);
    }
    void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor); }
    /// The point of its own rectangle that it is placed by, and turns and scales around.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value) { Change(pivot, value); }
    /// Added to the span of the anchors. While they are one point, this is the size.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value) { Change(sizeDelta, value); }
    void SetSizeDeltaY(float y) { SetSizeDelta({sizeDelta.x, y}); }
    /// Added to the position: how a pressed button sinks without disturbing a tween or a group.
    Vec2 Nudge() const { return nudge; }
    void SetNudge(Vec2 value) { Change(nudge, value); }

    /// Draw order is layer, then order, then the order of the tree. What is unset is the parent's.
    std::optional<Layer> GetLayer() const { return layer; }
    void SetLayer(std::optional<Layer> value) { Change(layer, value); }
    std::optional<int> GetOrder() const { return order; }
    void SetOrder(std::optional<int> value) { Change(order, value); }
    /// Multiplies the alpha of everything from here down.
    float Opacity() const { return opacity; }
    void SetOpacity(float value) { Change(opacity, value); }
    /// False lets the pointer pass through everything from here down.
    bool TakesInput() const { return takesInput; }
    void SetTakesInput(bool value) { Change(takesInput, value); }
    /// True cuts drawing and taps from here down to this rectangle.
    bool Clips() const { return clips; }
    void SetClips(bool value) { Change(clips, value); }
    /// True makes this a screen canvas: it covers the screen wherever its parent and the camera are.
    bool IsScreen() const { return isScreen; }
    void SetScreen(bool value) { Change(isScreen, value); }

    /// Counts the changes to the shape of the tree: objects made, moved, reordered, shown, hidden or destroyed, and
    /// components added. A walk of the tree may be kept while it stays the same.
    static std::uint64_t ShapeRevision() { return shapeRevision; }

    /// Changes are stamped with the span of time in which they were made, on the object and each of its ancestors, so
    /// that a look at the tree can tell which branches have not changed since the last. This begins a new span and
    /// returns the one that ends, in which every change seen so far was made.
    static std::uint64_t EndChangeSpan() { return changeSpan++; }
    /// The span in which changes are stamped now.
    static std::uint64_t ChangeSpan() { return changeSpan; }
    /// The last span in which it, or anything shown below it, changed what it shows, or the tree's shape there.
    std::uint64_t ChangedIn() const { return changedIn; }
    /// The last span in which it or one of its components changed what it draws itself, its place among them, or it
    /// was shown: what is drawn below it changes only with a change stamped here or on one of their own.
    std::uint64_t LookChangedIn() const { return lookChangedIn; }
    /// Whether neither it nor any of its ancestors has changed its place, its rectangle or its look in a span from
    /// this one on: then, in a tree of the same shape, it stands where it stood in the span before. A change later in
    /// that same span cannot be told from one before.
    bool StandsSince(std::uint64_t span) const {
        for (const Object* object = this; object; object = object->parent) {
            if (object->lookChangedIn >= span) return false;
        }
        return true;
    }

    /// The component that knows the size of its content, if any.
    Sizer* GetSizer() const { return sizer; }
    void SetSizer(Sizer* value);

    void SetActive(bool value);
    bool IsActiveSelf() const { return activeSelf; }
    /// Whether it and all its ancestors are active.
    bool IsActive() const { return active; }

    Object* Parent() const { return parent; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object* Child(int index) const { return children.at(static_cast<std::size_t>(index)).get(); }
    /// A copy, so the tree may change while it is walked.
    std::vector<Object*> Children() const;
    /// The children that are active themselves, in order. Valid until the next change of the tree.
    const std::vector<Object*>& ActiveChildren() const;
    /// Makes an empty last child.
    Object* AddChild(std::string childName = {});
    /// Moves it to the end of another parent's children, keeping its own fields. Null means the current scene.
    void SetParent(Object* newParent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount() - 1); }
    /// Whether it is `ancestor` or stands below it.
    bool IsWithin(const Object* ancestor) const;
    /// Moves it out of its scene, so that it survives every later load.
    void KeepAcrossScenes();
    /// Hides it now and destroys it, with everything below it, at the end of the frame. The branches of the scene tree
    /// itself are left alone: only a load replaces the scene.
    void Destroy();

    /// Adds a component and runs its creation step.
    template <class T, class... Args>
    T* Add(Args&&... args) {
        return static_cast<T*>(AddAndCreate(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// A copy of the list of its own components.
    std::vector<Component*> Components() const;
    /// Its first component of a type, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// The nearest component of a type on it or above it, or null.
    template <class T>
    T* GetAbove() const {
        T* match = Get<T>();
        return match || !parent ? match : parent->GetAbove<T>();
    }
    /// Every component of a type on it and below it, hidden or not, in the order of the tree.
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> matches;
        for (Component* component : AllComponents()) {
            if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }

    /// The nearest object with an id, from this one down, hidden or not; or that object's component T.
    /// "row/buyBtn" looks for one id below another. A miss throws LayoutError, naming the file and the id.
    template <class T = Object>
    T* Find(std::string_view id) {
        Object* found = TryFind(id);
        T* match = nullptr;
        if constexpr (std::is_same_v<T, Object>) {
            match = found;
        } else if (found) {
            match = found->Get<T>();
        }
        if (!match) ThrowMissing(id, typeid(T));
        return match;
    }
    Object* TryFind(std::string_view id);

    Vec2 Size() const;
    /// Sets `sizeDelta` so that the rectangle has this size.
    void SetSize(Vec2 size) { SetSizeDelta(sizeDelta + size - Size()); }
    /// Its rectangle in its own space, where the pivot is the origin.
    Rect LocalRect() const;
    /// Its pivot as seen from the parent's pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 local) { SetPosition(position + local - LocalPosition()); }

    /// A screen canvas stands in front of the camera, so its widgets have world positions too.
    Vec2 WorldPosition() const { return ToWorld().origin; }
    void SetWorldPosition(Vec2 world) { SetPosition(PositionAt(world)); }
    /// The `position` that would put it on a world point.
    Vec2 PositionAt(Vec2 world) const;
    /// In interface units from the screen's bottom left.
    Vec2 ScreenPosition() const { return ToScreen().origin; }
    void SetScreenPosition(Vec2 screen);
    /// From its own space to the world, and to the screen.
    Affine ToWorld() const;
    Affine ToScreen() const;

private:
    friend class LayoutBuilder;
    friend class SceneTree;
    friend class VisualCollector;

    Object() = default;

    Component* Attach(std::unique_ptr<Component> component);
    Component* AddAndCreate(std::unique_ptr<Component> component);
    std::vector<Component*> AllComponents() const;
    std::unique_ptr<Object> Detach();
    void RefreshActive();
    /// What `Destroy` does, for any object.
    void Doom();
    /// Tells the parent that its list of active children needs rebuilding.
    void ChangedAmongSiblings() const;
    /// Stamps it and its ancestors with the current span. An ancestor that already has it has its own ancestors too.
    void MarkChanged() const {
        for (const Object* object = this; object && object->changedIn != changeSpan; object = object->parent) {
            object->changedIn = changeSpan;
        }
    }
    void PropagateActive(std::vector<Handle<Component>>& changed);
    /// A map from its own space, and its rectangle.
    struct Placement {
        Affine map;
        Rect rect;
    };
    /// Its map to the screen or to the world, found in one walk up the tree: each level needs the parent's rectangle,
    /// which, asked of the parent anew, would walk up again.
    Placement PlacementTo(bool screen) const;
    /// Its rectangle and its pivot, given the parent's rectangle.
    Rect RectIn(const Rect& parentRect) const;
    Vec2 PivotIn(const Rect& parentRect) const;
    [[noreturn]] void ThrowMissing(std::string_view id, const std::type_info& type) const;

    static inline std::uint64_t shapeRevision = 0;
    static inline std::uint64_t lookRevision = 0;
    static inline std::uint64_t changeSpan = 1;

    Vec2 position{0, 0};
    Vec2 scale{1, 1};
    float rotation = 0;
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{0, 0};
    Vec2 nudge{0, 0};
    std::optional<Layer> layer;
    std::optional<int> order;
    float opacity = 1;
    bool takesInput = true;
    bool clips = false;
    bool isScreen = false;

    Sizer* sizer = nullptr;
    bool activeSelf = true;
    bool active = true;
    bool doomed = false;
    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    /// What `ActiveChildren` gives, built when asked for, so that walks of the tree never touch hidden children.
    mutable std::vector<Object*> activeChildren;
    mutable bool activeChildrenStale = false;
    /// The last span in which it, or anything shown below it, changed what it shows, or the tree's shape there.
    mutable std::uint64_t changedIn = 0;
    /// The last span in which it or one of its components changed what it draws itself, or it was shown.
    mutable std::uint64_t lookChangedIn = 0;
    /// What a collector that culls last found that this branch draws, for a later collection to trust while nothing
    /// below has changed.
    struct DrawnBranch {
        /// In the parent's space.
        Rect bounds;
        /// The parent's rectangle that it hung on.
        Rect parentRect;
        /// The span in which it was found.
        std::uint64_t seenIn = 0;
        /// False until it has been found, and while the branch holds something whose bounds cannot be told.
        bool known = false;
        /// The collection that listed it last, by the span that it began, where its placements stood in that list and
        /// where its own place was kept.
        std::uint64_t listedIn = 0;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        std::uint32_t placeIndex = 0;
    };
    mutable DrawnBranch drawnBranch;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<Visual*> visuals;
    /// The layout file that it came from, for error messages.
    std::string_view source;
};

inline Rect Object::RectIn(const Rect& parentRect) const {
    const Vec2 size = isScreen ? screenSize : (anchorMax - anchorMin) * parentRect.Size() + sizeDelta;
    return {-pivot * size, (1.0f - pivot) * size};
}

inline Vec2 Object::PivotIn(const Rect& parentRect) const {
    return parentRect.min + (anchorMin + (anchorMax - anchorMin) * pivot) * parentRect.Size() + position + nudge;
}

}  // namespace gw
