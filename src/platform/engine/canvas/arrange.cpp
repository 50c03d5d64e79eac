#include "platform/engine/canvas/arrange.hpp"

#include "platform/engine/layout/attributes.hpp"
#include "platform/engine/scene/object.hpp"

namespace gw {
namespace {

bool IsPlacedByGroup(const Object& object) {
    const Sizer* parent = object.Parent() ? object.Parent()->flow.sizer : nullptr;
    return parent && parent->PlacesChildren() && object.IsActiveSelf() && !object.flow.floats;
}

bool IsAnchoredApart(const Object& object, int axis) {
    return object.anchorMin[axis] != object.anchorMax[axis];
}

float Limit(const Sizer& sizer, int axis, float length) {
    return std::max(sizer.minSize[axis], std::min(length, sizer.maxSize[axis]));
}

void ArrangeOne(Object& object) {
    if (!object.flow.sizer) return;
    FitToContent(object);
    object.flow.sizer->Arrange();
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

}  // namespace

void Sizer::ReadSizeLimits(const Attributes& attributes) {
    attributes.Read("min-width", minSize.x);
    attributes.Read("min-height", minSize.y);
    attributes.Read("max-width", maxSize.x);
    attributes.Read("max-height", maxSize.y);
}

bool IsOpen(const Object& object, int axis) {
    return IsAnchoredApart(object, axis) || object.sizeDelta[axis] == object.flow.lentSize[axis];
}

float WantedWidth(const Object& object) {
    if (!IsOpen(object, 0)) return object.sizeDelta.x;
    const Sizer* sizer = object.flow.sizer;
    return sizer ? Limit(*sizer, 0, sizer->ContentWidth()) : 0;
}

float WantedHeight(const Object& object, float width) {
    if (!IsOpen(object, 1)) return object.sizeDelta.y;
    const Sizer* sizer = object.flow.sizer;
    return sizer ? Limit(*sizer, 1, sizer->ContentHeight(width)) : 0;
}

void FitToContent(Object& object) {
    if (!object.flow.sizer || IsPlacedByGroup(object)) return;
    const auto fits = [&](int axis) { return !IsAnchoredApart(object, axis) && IsOpen(object, axis); };
    if (fits(0)) object.sizeDelta.x = object.flow.lentSize.x = WantedWidth(object);
    if (fits(1)) object.sizeDelta.y = object.flow.lentSize.y = WantedHeight(object, object.Size().x);
}

void ArrangeNow(Object* object) {
    ArrangeFromRoot(object->Parent());
    ArrangeBranch(*object);
}

}  // namespace gw
