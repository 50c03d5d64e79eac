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
    if (color.a <= 0 || visible.IsEmpty() || !visible.Overlaps(BoundsOf(corners))) return;
    BatchFor(texture, blend).vertexCount += corners.size();
    const std::array bytes{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (std::size_t i = 0; i < corners.size(); ++i) vertices.push_back({corners[i], uvs[i], bytes});
}

void DrawList::AddTriangle(TextureId texture, const Triangle& corners, const Triangle& uvs, Color color, Blend blend) {
    AddQuad(texture, Quad{corners[0], corners[1], corners[2], corners[2]}, Quad{uvs[0], uvs[1], uvs[2], uvs[2]}, color,
            blend);
}

DrawList::Batch& DrawList::BatchFor(TextureId texture, Blend blend) {
    if (!batches.empty()) {
        Batch& last = batches.back();
        if (last.texture == texture && last.blend == blend && last.clip == clip) return last;
    }
    return batches.emplace_back(Batch{texture, blend, clip, vertices.size(), 0});
}

}  // namespace gw::device
