#include "platform/engine/canvas/arrange.hpp"

#include <cstdint>
#include <vector>

#include "platform/engine/layout/attributes.hpp"
#include "platform/engine/scene/object.hpp"

namespace gw {
namespace {

bool IsPlacedByGroup(const Object& object) {
    const Sizer* parent = object.Parent() ? object.Parent()->GetSizer() : nullptr;
    return parent && parent->PlacesChildren() && object.IsActiveSelf() && !object.flow.floats;
}

bool IsAnchoredApart(const Object& object, int axis) {
    return object.AnchorMin()[axis] != object.AnchorMax()[axis];
}

float Limit(const Sizer& sizer, int axis, float length) {
    return std::max(sizer.minSize[axis], std::min(length, sizer.maxSize[axis]));
}

void ArrangeOne(Object& object) {
    if (!object.GetSizer()) return;
    FitToContent(object);
    object.GetSizer()->Arrange();
}

void ArrangeFromRoot(Object* object) {
    if (!object) return;
    ArrangeFromRoot(object->Parent());
    ArrangeOne(*object);
}

void ArrangeBranch(Object& object) {
    ArrangeOne(object);
    // By index: the list is rebuilt should the tree change meanwhile.
    for (std::size_t i = 0; i < object.ActiveChildren().size(); ++i) ArrangeBranch(*object.ActiveChildren()[i]);
}

/// The objects of a whole tree that have a sizer, in the order that `ArrangeBranch` meets them. Most frames change
/// no object's place in the tree, and going through a short list is much cheaper than walking all of it.
class SizedObjects {
public:
    /// Arranges a root's tree as `ArrangeBranch` does.
    void Arrange(Object& root) {
        // A tree that has not changed since a pass that changed nothing is arranged already.
        if (&root == knownRoot && Object::Revision() == arrangedRevision) return;
        const std::uint64_t before = Object::Revision();
        ArrangeAll(root);
        arrangedRevision = before;
    }

private:
    /// When an object was last arranged, and the rectangle that it then had.
    struct Arranged {
        /// The span of changes in which it was; 0 for never.
        std::uint64_t in = 0;
        Rect rect;
    };

    void ArrangeAll(Object& root) {
        if (&root != knownRoot || Object::ShapeRevision() != revision) Refresh(root);
        for (std::size_t i = 0; i < objects.size();) {
            Object& object = *objects[i];
            if (IsArranged(object, arranged[i])) {
                // Nothing below has changed since either, in a rectangle that stays the same: all of it is arranged.
                i = branches[i].steady ? branches[i].end : i + 1;
                continue;
            }
            ArrangeOne(object);
            // An arrangement that changed the tree spoils the list; the walk sees the tree as it is now.
            if (Object::ShapeRevision() != revision) return ArrangeBranch(root);
            arranged[i] = {Object::ChangeSpan(), object.LocalRect()};
            ++i;
        }
    }

    /// Whether nothing in its branch has changed since a span before the one in which it was last arranged, and its
    /// rectangle is the one it had then. A change later in that same span cannot be told from one before.
    static bool IsArranged(const Object& object, const Arranged& last) {
        return last.in != 0 && object.ChangedIn() < last.in && object.GetSizer()->ArrangesFromItsBranch() &&
               object.LocalRect() == last.rect;
    }

    /// Where an object's branch ends in the list, and whether all of it is arranged from the branch alone.
    struct Branch {
        std::size_t end = 0;
        bool steady = false;
    };

    void Refresh(Object& root) {
        objects.clear();
        branches.clear();
        Gather(root);
        arranged.assign(objects.size(), {});
        knownRoot = &root;
        revision = Object::ShapeRevision();
    }

    /// Returns whether every sized object of the branch arranges from its branch alone.
    bool Gather(Object& object) {
        const std::size_t index = objects.size();
        if (object.GetSizer()) {
            objects.push_back(&object);
            branches.emplace_back();
        }
        bool steady = !object.GetSizer() || object.GetSizer()->ArrangesFromItsBranch();
        for (Object* child : object.ActiveChildren()) steady = Gather(*child) && steady;
        if (object.GetSizer()) branches[index] = {objects.size(), steady};
        return steady;
    }

    std::vector<Object*> objects;
    /// For each of `objects`.
    std::vector<Branch> branches;
    /// For each of `objects`.
    std::vector<Arranged> arranged;
    const Object* knownRoot = nullptr;
    /// The shape that `objects` was gathered from.
    std::uint64_t revision = 0;
    /// What the tree was when the last pass began.
    std::uint64_t arrangedRevision = 0;
};

}  // namespace

void Sizer::ReadSizeLimits(const Attributes& attributes) {
    attributes.Read("min-width", minSize.x);
    attributes.Read("min-height", minSize.y);
    attributes.Read("max-width", maxSize.x);
    attributes.Read("max-height", maxSize.y);
}

bool IsOpen(const Object& object, int axis) {
    return IsAnchoredApart(object, axis) || object.SizeDelta()[axis] == object.flow.lentSize[axis];
}

float WantedWidth(const Object& object) {
    if (!IsOpen(object, 0)) return object.SizeDelta().x;
    const Sizer* sizer = object.GetSizer();
    return sizer ? Limit(*sizer, 0, sizer->ContentWidth()) : 0;
}

float WantedHeight(const Object& object, float width) {
    if (!IsOpen(object, 1)) return object.SizeDelta().y;
    const Sizer* sizer = object.GetSizer();
    return sizer ? Limit(*sizer, 1, sizer->ContentHeight(width)) : 0;
}

void FitToContent(Object& object) {
    if (!object.GetSizer() || IsPlacedByGroup(object)) return;
    const auto fits = [&](int axis) { return !IsAnchoredApart(object, axis) && IsOpen(object, axis); };
    if (fits(0)) object.SetSizeDelta({object.flow.lentSize.x = WantedWidth(object), object.SizeDelta().y});
    if (fits(1))
        object.SetSizeDelta({object.SizeDelta().x, object.flow.lentSize.y = WantedHeight(object, object.Size().x)});
}

void ArrangeNow(Object* object) {
    static SizedObjects wholeTree;
    if (!object->Parent()) return wholeTree.Arrange(*object);
    ArrangeFromRoot(object->Parent());
    ArrangeBranch(*object);
}

}  // namespace gw
