/*
 * Remembers the vertices and draw calls of one frame and tells whether another would look
 * different. Differs measures against the last list given to Keep, not the last one compared, so a
 * slow drift adds up until it passes the tolerance, as long as frames judged the same are not
 * kept.
 */
#include "platform/device/shown_frame.hpp"

#include <algorithm>
#include <cmath>

namespace gw::device {
namespace {

bool CloseBy(Vec2 one, Vec2 other, float reach) {
    return std::abs(one.x - other.x) <= reach && std::abs(one.y - other.y) <= reach;
}

bool CloseBy(const std::array<std::uint8_t, 4>& one, const std::array<std::uint8_t, 4>& other) {
    // The shades are widened to int so that the difference can be negative. With a limit of 2,
    // shades 100 and 101 match, but 100 and 102 do not.
    return std::ranges::equal(
        one, other, [](int shade, int otherShade) { return std::abs(shade - otherShade) < ShownFrame::stillShades; });
}

}  // namespace

ShownFrame::Call ShownFrame::CallOf(const DrawList::Batch& batch) {
    return {batch.texture, batch.blend, batch.clip};
}

bool ShownFrame::Differs(const DrawList& list, float density) const {
    if (!known || list.Vertices().size() != keptVertices.size()) return true;
    // The vertices first: in a frame that changes, one that moved usually comes early, and the calls need not be read.
    const float reach = stillPixels / density;
    // At a density of 2 the reach is 0.125 units. Texture coordinates must match exactly.
    const bool sameVertices =
        std::ranges::equal(list.Vertices(), keptVertices, [reach](const auto& one, const auto& other) {
            return one.uv == other.uv && CloseBy(one.position, other.position, reach) &&
                   CloseBy(one.color, other.color);
        });
    if (!sameVertices) return true;
    const std::span<const DrawList::Batch> batches = list.Batches();
    // Batch numbers are looked up in their own frame's calls, so a quad that moved from batch 0 to
    // batch 2 still matches if both calls have equal texture, blend and clip.
    return !std::ranges::equal(list.QuadBatches(), keptQuadBatches, [&](std::uint16_t batch, std::uint16_t kept) {
        return CallOf(batches[batch]) == keptCalls[kept];
    });
}

void ShownFrame::Keep(const DrawList& list) {
    keptVertices.assign(list.Vertices().begin(), list.Vertices().end());
    keptQuadBatches.assign(list.QuadBatches().begin(), list.QuadBatches().end());
    keptCalls.clear();
    for (const DrawList::Batch& batch : list.Batches()) keptCalls.push_back(CallOf(batch));
    known = true;
}

}  // namespace gw::device
