#include "platform/device/shown_frame.hpp"

#include <algorithm>
#include <cmath>

namespace gw::device {
namespace {

/// Whether two draw calls treat their quads alike, whichever quads they take.
bool SameCall(const DrawList::Batch& one, const DrawList::Batch& other) {
    return one.texture == other.texture && one.blend == other.blend && one.clip == other.clip;
}

bool CloseBy(Vec2 one, Vec2 other, float reach) {
    return std::abs(one.x - other.x) <= reach && std::abs(one.y - other.y) <= reach;
}

bool CloseBy(const std::array<std::uint8_t, 4>& one, const std::array<std::uint8_t, 4>& other) {
    return std::ranges::equal(
        one, other, [](int shade, int otherShade) { return std::abs(shade - otherShade) < ShownFrame::stillShades; });
}

/// Fills `calls` with the draw call that takes each quad, in the order that the quads were added. That order alone
/// makes the picture, as a call takes a quad early only where nothing added between lies under it.
void ListCalls(const DrawList& list, std::vector<const DrawList::Batch*>& calls) {
    calls.resize(list.Vertices().size() / 4);
    for (const DrawList::Batch& batch : list.Batches()) {
        for (const std::uint32_t first : batch.quads) calls[first / 4] = &batch;
    }
}

}  // namespace

bool ShownFrame::Differs(const DrawList& list, float density) const {
    if (!known || list.Vertices().size() != kept.Vertices().size()) return true;
    ListCalls(list, calls);
    for (std::size_t quad = 0; quad < calls.size(); ++quad) {
        if (!SameCall(*calls[quad], *keptCalls[quad])) return true;
    }
    const float reach = stillPixels / density;
    return !std::ranges::equal(list.Vertices(), kept.Vertices(), [reach](const auto& one, const auto& other) {
        return one.uv == other.uv && CloseBy(one.position, other.position, reach) && CloseBy(one.color, other.color);
    });
}

void ShownFrame::Keep(const DrawList& list) {
    kept = list;
    ListCalls(kept, keptCalls);
    known = true;
}

}  // namespace gw::device
