#include "platform/engine/layout/object_attributes.hpp"

#include <algorithm>

#include "platform/engine/layout/attributes.hpp"
#include "platform/engine/scene/object.hpp"

namespace gw {
namespace {

struct NamedAnchor {
    std::string_view name;
    Vec2 min;
    Vec2 max = min;
};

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
        object.anchorMin = named->min;
        object.anchorMax = named->max;
        object.pivot = (named->min + named->max) / 2.0f;
        return;
    }
    std::vector<float> numbers;
    attributes.Read("anchor", numbers);
    if (numbers.size() != 2 && numbers.size() != 4) attributes.Reject("anchor");
    object.anchorMin = {numbers[0], numbers[1]};
    object.anchorMax = {numbers[numbers.size() - 2], numbers.back()};
}

/// Along a stretched axis the insets alone give the length. Along the other they move it in from its edge.
void ReadInset(Object& object, const Attributes& attributes) {
    Insets inset;
    inset.Read(attributes, "inset");
    const Vec2 low{inset.left, inset.bottom};
    const Vec2 high{inset.right, inset.top};
    object.position += low * (1.0f - object.pivot) - high * object.pivot;
    for (int axis : {0, 1}) {
        if (object.anchorMin[axis] != object.anchorMax[axis]) object.sizeDelta[axis] = -inset.Total()[axis];
    }
}

}  // namespace

void ConfigureObject(Object& object, const Attributes& attributes) {
    attributes.Read("id", object.name);
    ReadAnchor(object, attributes);
    attributes.Read("pivot", object.pivot);
    attributes.Read("pos", object.position);
    attributes.Read("size", object.sizeDelta);
    attributes.Read("width", object.sizeDelta.x);
    attributes.Read("height", object.sizeDelta.y);
    ReadInset(object, attributes);
    attributes.Read("grow", object.flow.grow);
    attributes.Read("floats", object.flow.floats);
    attributes.Read("scale", object.scale);
    attributes.Read("rotation", object.rotation);
    attributes.Read("opacity", object.opacity);
    attributes.Read("takes-input", object.takesInput);
    attributes.Read("clip", object.clips);
    attributes.Read("layer", object.layer, {{"Map", Layer::Map}, {"Armies", Layer::Armies}, {"UI", Layer::UI}});
    if (int order = 0; attributes.Read("order", order)) object.order = order;
    if (bool active = true; attributes.Read("active", active)) object.SetActive(active);
}

}  // namespace gw
