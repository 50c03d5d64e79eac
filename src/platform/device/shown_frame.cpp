#include "platform/device/shown_frame.hpp"

#include <algorithm>
#include <cmath>

namespace gw::device {
namespace {

bool SameCall(const DrawList::Batch& one, const DrawList::Batch& other) {
    return one.texture == other.texture && one.blend == other.blend && one.clip == other.clip &&
           one.quads == other.quads;
}

bool CloseBy(Vec2 one, Vec2 other, float reach) {
    return std::abs(one.x - other.x) <= reach && std::abs(one.y - other.y) <= reach;
}

}  // namespace

bool ShownFrame::Differs(const DrawList& list, float density) const {
    if (!known || !std::ranges::equal(list.Batches(), kept.Batches(), SameCall)) return true;
    const float reach = stillPixels / density;
    const auto same = [reach](const DrawList::Vertex& one, const DrawList::Vertex& other) {
        return one.uv == other.uv && one.color == other.color && CloseBy(one.position, other.position, reach);
    };
    return !std::ranges::equal(list.Vertices(), kept.Vertices(), same);
}

void ShownFrame::Keep(const DrawList& list) {
    kept = list;
    known = true;
}

}  // namespace gw::device
