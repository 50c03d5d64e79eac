/*
 * Applies the attributes that every object understands, whatever its components: place, size,
 * flow, look and input. ConfigureObject does it in a fixed order, because later steps build on
 * earlier ones: a named anchor sets a pivot, and the insets work from the anchors, pivot, position
 * and size already on the object. Absent attributes mostly leave the object as it was.
 */
#include "platform/engine/layout/object_attributes.hpp"

#include <algorithm>

#include "platform/engine/layout/attributes.hpp"
#include "platform/engine/scene/object.hpp"

namespace gw {
namespace {

// Without a `max` the anchor is a single point; where the two differ along an axis, the object is
// stretched along it.
struct NamedAnchor {
    std::string_view name;
    Vec2 min;
    Vec2 max = min;
};

// The second number runs from the bottom up, so 1 is the top edge.
const NamedAnchor namedAnchors[] = {
    {"center", {0.5f, 0.5f}},
    {"top", {0.5f, 1}},
    {"bottom", {0.5f, 0}},
    {"left", {0, 0.5f}},
    {"right", {1, 0.5f}},
    {"top-left", {0, 1}},
    {"top-right", {1, 1}},
    {"bottom-left", {0, 0}},
    {"bottom-right", {1, 0}},
    {"fill", {0, 0}, {1, 1}},
    {"fill-top", {0, 1}, {1, 1}},
    {"fill-bottom", {0, 0}, {1, 0}},
    {"fill-left", {0, 0}, {0, 1}},
    {"fill-right", {1, 0}, {1, 1}},
    {"fill-x", {0, 0.5f}, {1, 0.5f}},
    {"fill-y", {0.5f, 0}, {0.5f, 1}},
};

void ReadAnchor(Object& object, const Attributes& attributes) {
    std::string text;
    if (!attributes.Read("anchor", text)) return;
    if (const auto named = std::ranges::find(namedAnchors, text, &NamedAnchor::name); named != std::end(namedAnchors)) {
        object.SetAnchors(named->min, named->max);
        // A named anchor puts the pivot at its middle: {0.5, 1} for "fill-top", {0.5, 0.5} for
        // "fill". Anchors given as numbers leave the pivot alone.
        object.SetPivot((named->min + named->max) / 2.0f);
        return;
    }
    std::vector<float> numbers;
    attributes.Read("anchor", numbers);
    if (numbers.size() != 2 && numbers.size() != 4) attributes.Reject("anchor");
    // With two numbers the second pair has the indices 0 and 1 again, which makes both anchors the
    // same point. With four it has 2 and 3.
    object.SetAnchors({numbers[0], numbers[1]}, {numbers[numbers.size() - 2], numbers.back()});
}

/// Along a stretched axis the insets alone give the length. Along the other they move it in from its edge.
void ReadInset(Object& object, const Attributes& attributes) {
    Insets inset;
    inset.Read(attributes, "inset");
    const Vec2 low{inset.left, inset.bottom};
    const Vec2 high{inset.right, inset.top};
    // The pivot weighs the two sides. At pivot 0 the low inset moves the object inward in full, at
    // pivot 1 the high one does. At 0.5, insets of 10 left and 30 right move it by 5 - 15 = -10,
    // and on a stretched axis the size delta becomes -40.
    object.SetPosition(object.Position() + low * (1.0f - object.Pivot()) - high * object.Pivot());
    for (int axis : {0, 1}) {
        // This replaces any `size` along a stretched axis, with 0 when there is no inset.
        if (object.AnchorMin()[axis] != object.AnchorMax()[axis])
            object.SetSizeDelta(WithAxis(object.SizeDelta(), axis, -inset.Total()[axis]));
    }
}

/// Reads an attribute over what the object holds, and writes it back through the setter.
template <class T>
void ReadInto(const Attributes& attributes, std::string_view name, Object& object, T (Object::*get)() const,
              void (Object::*set)(T)) {
    T value = (object.*get)();
    if (attributes.Read(name, value)) (object.*set)(value);
}

}  // namespace

void ConfigureObject(Object& object, const Attributes& attributes) {
    attributes.Read("id", object.name);
    ReadAnchor(object, attributes);
    // Read after the anchor, so that an explicit pivot replaces the one from a named anchor.
    ReadInto(attributes, "pivot", object, &Object::Pivot, &Object::SetPivot);
    ReadInto(attributes, "pos", object, &Object::Position, &Object::SetPosition);
    ReadInto(attributes, "size", object, &Object::SizeDelta, &Object::SetSizeDelta);
    // `width` and `height` each replace one axis of `size`, and the other axis keeps its value.
    Vec2 size = object.SizeDelta();
    attributes.Read("width", size.x);
    attributes.Read("height", size.y);
    object.SetSizeDelta(size);
    // Needs the final pivot and position, since it adds to the position; a `pos` read later would
    // wipe out the shift.
    ReadInset(object, attributes);
    attributes.Read("grow", object.flow.grow);
    attributes.Read("floats", object.flow.floats);
    ReadInto(attributes, "scale", object, &Object::Scale, &Object::SetScale);
    ReadInto(attributes, "rotation", object, &Object::Rotation, &Object::SetRotation);
    ReadInto(attributes, "opacity", object, &Object::Opacity, &Object::SetOpacity);
    ReadInto(attributes, "takes-input", object, &Object::TakesInput, &Object::SetTakesInput);
    ReadInto(attributes, "clip", object, &Object::Clips, &Object::SetClips);
    // The setter runs only when the attribute is there, so the layer that the builder gave a
    // screen stays otherwise.
    if (std::optional<Layer> layer;
        attributes.Read("layer", layer, {{"Map", Layer::Map}, {"Armies", Layer::Armies}, {"UI", Layer::UI}})) {
        object.SetLayer(layer);
    }
    if (int order = 0; attributes.Read("order", order)) object.SetOrder(order);
    if (bool active = true; attributes.Read("active", active)) object.SetActive(active);
}

}  // namespace gw
