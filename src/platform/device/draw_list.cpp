#include "platform/device/draw_list.hpp"

namespace gw::device {
namespace {

constexpr Rect wholeScreen{{0, 0}, screenSize};

std::uint8_t ToByte(float channel) {
    // In this order the comparisons also turn "not a number" into 0.
    return static_cast<std::uint8_t>(std::min(std::max(0.0f, channel), 1.0f) * 255 + 0.5f);
}

Rect BoundsOf(const Quad& quad) {
    return {glm::min(glm::min(quad[0], quad[1]), glm::min(quad[2], quad[3])),
            glm::max(glm::max(quad[0], quad[1]), glm::max(quad[2], quad[3]))};
}

}  // namespace

void DrawList::Clear() {
    vertices.clear();
    batches.clear();
    topBatch = {};
    SetClip(std::nullopt);
}

void DrawList::SetClip(std::optional<Rect> rect) {
    clip = rect;
    visible = rect ? rect->Intersect(wholeScreen) : wholeScreen;
}

void DrawList::AddQuad(TextureId texture, const Quad& corners, const Rect& uv, Color color, Blend blend) {
    AddQuad(texture, corners, Quad{Vec2{uv.min.x, uv.max.y}, uv.max, Vec2{uv.max.x, uv.min.y}, uv.min}, color, blend);
}

void DrawList::AddQuad(TextureId texture, const Quad& corners, const Quad& uvs, Color color, Blend blend) {
    const Rect bounds = BoundsOf(corners);
    // A colour whose alpha rounds to no shade at all makes the quad add nothing, whatever its texels.
    const std::array bytes{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    if (bytes[3] == 0 || visible.IsEmpty() || !visible.Overlaps(bounds)) return;
    BatchFor(texture, blend, visible.Intersect(bounds)).quads.push_back(static_cast<std::uint32_t>(vertices.size()));
    for (std::size_t i = 0; i < corners.size(); ++i) vertices.push_back({corners[i], uvs[i], bytes});
}

void DrawList::AddTriangle(TextureId texture, const Triangle& corners, const Triangle& uvs, Color color, Blend blend) {
    AddQuad(texture, Quad{corners[0], corners[1], corners[2], corners[2]}, Quad{uvs[0], uvs[1], uvs[2], uvs[2]}, color,
            blend);
}

DrawList::Batch& DrawList::BatchFor(TextureId texture, Blend blend, const Rect& bounds) {
    const glm::ivec2 low = glm::ivec2(bounds.min) / cellSize;
    const glm::ivec2 high = glm::ivec2(bounds.max) / cellSize;
    const auto forEachCell = [&](auto visit) {
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) visit(topBatch[y][x]);
        }
    };
    std::uint16_t index = 0;
    forEachCell([&](std::uint16_t top) { index = std::max(index, top); });
    const auto fits = [&](const Batch& batch) {
        return batch.texture == texture && batch.blend == blend && batch.clip == clip;
    };
    while (index < batches.size() && !fits(batches[index])) ++index;
    if (index == batches.size()) batches.push_back({texture, blend, clip});
    forEachCell([&](std::uint16_t& top) { top = index; });
    return batches[index];
}

}  // namespace gw::device
