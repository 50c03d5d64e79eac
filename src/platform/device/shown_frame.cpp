#include "platform/device/shown_frame.hpp"

#include <algorithm>
#include <cmath>

namespace gw::device {
namespace {

bool CloseBy(Vec2 one, Vec2 other, float reach) {
    return std::abs(one.x - other.x) <= reach && std::abs(one.y - other.y) <= reach;
}

bool CloseBy(const std::array<std::uint8_t, 4>& one, const std::array<std::uint8_t, 4>& other) {
    return std::ranges::equal(
        one, other, [](int shade, int otherShade) { return std::abs(shade - otherShade) < ShownFrame::stillShades; });
}

}  // namespace

void ShownFrame::ListCalls(const DrawList& list, std::vector<Call>& into) {
    into.resize(list.Vertices().size() / 4);
    for (const DrawList::Batch& batch : list.Batches()) {
        const Call call{batch.texture, batch.blend, batch.clip};
        for (const std::uint32_t first : batch.quads) into[first / 4] = call;
    }
}

bool ShownFrame::Differs(const DrawList& list, float density) const {
    if (!known || list.Vertices().size() != keptVertices.size()) return true;
    ListCalls(list, calls);
    if (calls != keptCalls) return true;
    const float reach = stillPixels / density;
    return !std::ranges::equal(list.Vertices(), keptVertices, [reach](const auto& one, const auto& other) {
        return one.uv == other.uv && CloseBy(one.position, other.position, reach) && CloseBy(one.color, other.color);
    });
}

void ShownFrame::Keep(const DrawList& list) {
    keptVertices.assign(list.Vertices().begin(), list.Vertices().end());
    ListCalls(list, keptCalls);
    known = true;
}

}  // namespace gw::device
