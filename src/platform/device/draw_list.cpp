#include "platform/device/draw_list.hpp"

#include <algorithm>
#include <utility>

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
    quadBatches.clear();
    for (Batch& batch : batches) {
        batch.quads.clear();
        spareQuads.push_back(std::move(batch.quads));
    }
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
    Append(BatchFor(texture, blend, visible.Intersect(bounds)),
           {Vertex{corners[0], uvs[0], bytes}, Vertex{corners[1], uvs[1], bytes}, Vertex{corners[2], uvs[2], bytes},
            Vertex{corners[3], uvs[3], bytes}});
}

void DrawList::AddTriangle(TextureId texture, const Triangle& corners, const Triangle& uvs, Color color, Blend blend) {
    AddQuad(texture, Quad{corners[0], corners[1], corners[2], corners[2]}, Quad{uvs[0], uvs[1], uvs[2], uvs[2]}, color,
            blend);
}

void DrawList::CopyShapes(std::size_t first, std::vector<Shape>& into) const {
    for (std::size_t quad = first; quad < quadBatches.size(); ++quad) {
        const Batch& batch = batches[quadBatches[quad]];
        Shape& shape = into.emplace_back(batch.texture, batch.blend);
        std::copy_n(vertices.begin() + static_cast<std::ptrdiff_t>(4 * quad), 4, shape.corners.begin());
    }
}

void DrawList::AddAgain(std::span<const Shape> shapes) {
    for (const Shape& shape : shapes) {
        const auto& [a, b, c, d] = shape.corners;
        const Rect bounds{glm::min(glm::min(a.position, b.position), glm::min(c.position, d.position)),
                          glm::max(glm::max(a.position, b.position), glm::max(c.position, d.position))};
        Append(BatchFor(shape.texture, shape.blend, visible.Intersect(bounds)), shape.corners);
    }
}

void DrawList::Append(std::uint16_t batch, const std::array<Vertex, 4>& corners) {
    batches[batch].quads.push_back(static_cast<std::uint32_t>(vertices.size()));
    quadBatches.push_back(batch);
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

std::uint16_t DrawList::BatchFor(TextureId texture, Blend blend, const Rect& bounds) {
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
    if (index == batches.size()) {
        batches.push_back({texture, blend, clip, {}});
        // The memory of an earlier frame's batch, which would otherwise be given back and asked for again.
        if (!spareQuads.empty()) {
            batches.back().quads = std::move(spareQuads.back());
            spareQuads.pop_back();
        }
    }
    forEachCell([&](std::uint16_t& top) { top = index; });
    return index;
}

}  // namespace gw::device
