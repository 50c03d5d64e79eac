#pragma once

#include "core/data/record_json.hpp"
#include "platform/device/geometry.hpp"

namespace gw {

/// Lets a plan's records hold points, which the files give as [x, y].
template <>
struct Stored<Vec2> {
    static void Read(const JsonReader& node, Vec2& point) {
        node.Element(0).Read(point.x);
        node.Element(1).Read(point.y);
    }
};

}  // namespace gw
