/*
 * Gathers a frame's quads into as few draw calls as their overlaps let it find. A grid over the
 * screen remembers the last batch that drew in each cell; a new quad looks up the cells under its
 * bounds, joins the first matching batch from the highest number found there, and writes that
 * batch's number back. Vertices stay in the order of adding, while each batch lists where its own
 * quads start. Clearing the list resets the grid too, since its numbers mean nothing once the
 * batches are gone.
 */
#include "platform/device/draw_list.hpp"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>

namespace gw::device {
namespace {

constexpr Rect wholeScreen{{0, 0}, screenSize};

// Rounds to the nearest shade: 0.5 gives 127.5 + 0.5 = 128, while 0.001 gives 0.255 + 0.5, which
// is cut to 0.
std::uint8_t ToByte(float channel) {
    // In this order the comparisons also turn "not a number" into 0.
    return static_cast<std::uint8_t>(std::min(std::max(0.0f, channel), 1.0f) * 255 + 0.5f);
}

/// Eight cells of a row of the screen's grid, handled at once.
using Cells = std::uint16_t __attribute__((vector_size(16)));
constexpr int cellsAtOnce = 8;

/// From anywhere in a row: its cells need not be aligned.
Cells Load(const std::uint16_t* cells) {
    Cells loaded;
    std::memcpy(&loaded, cells, sizeof loaded);
    return loaded;
}

/// The same for writing.
void Store(std::uint16_t* cells, Cells value) {
    std::memcpy(cells, &value, sizeof value);
}

/// The greater of each pair of cells.
Cells Max(Cells one, Cells other) {
    // Comparing vectors gives all ones in a lane where it holds and zero elsewhere, so the result
    // serves as a mask that picks from either side without a branch.
    const auto greater = reinterpret_cast<Cells>(one > other);
    return (one & greater) | (other & ~greater);
}

/// Every bit of the first `count` cells, none of the rest.
Cells FirstLanes(int count) {
    constexpr Cells lanes{0, 1, 2, 3, 4, 5, 6, 7};
    return reinterpret_cast<Cells>(lanes < static_cast<std::uint16_t>(count));
}

/// The greatest of the eight.
std::uint16_t Greatest(Cells cells) {
    std::uint16_t greatest = 0;
    for (int lane = 0; lane < cellsAtOnce; ++lane) greatest = std::max<std::uint16_t>(greatest, cells[lane]);
    return greatest;
}

Rect BoundsOf(const Quad& quad) {
    return {glm::min(glm::min(quad[0], quad[1]), glm::min(quad[2], quad[3])),
            glm::max(glm::max(quad[0], quad[1]), glm::max(quad[2], quad[3]))};
}

/// Worked out for every quad that is added again, so it is kept out of a call.
[[gnu::always_inline]] inline Rect BoundsOf(const DrawList::Shape& shape) {
    const auto& [a, b, c, d] = shape.corners;
    return {glm::min(glm::min(a.position, b.position), glm::min(c.position, d.position)),
            glm::max(glm::max(a.position, b.position), glm::max(c.position, d.position))};
}

}  // namespace

void DrawList::Clear() {
    vertices.clear();
    quadBatches.clear();
    for (Batch& batch : batches) {
        batch.quads.clear();
        // A cleared vector keeps its capacity, which BatchFor hands to a later batch.
        spareQuads.push_back(std::move(batch.quads));
    }
    batches.clear();
    // Only rows that were written need zeroing. The pair starts as {rows, 0}, an empty range, so a
    // list that took no quads skips this.
    if (setRows.first < setRows.second) {
        std::fill(topBatch.begin() + setRows.first * rowStride, topBatch.begin() + setRows.second * rowStride, 0);
    }
    setRows = {rows, 0};
    SetClip(std::nullopt);
    Renew();
}

void DrawList::Renew() {
    // One counter serves all lists, and it is atomic so that lists on different threads still draw
    // different numbers.
    static std::atomic<std::uint64_t> last = 0;
    generation = ++last;
}

void DrawList::SetClip(std::optional<Rect> rect) {
    clip = rect;
    // The clip is kept as given, for matching batches, and its part on the screen apart, for
    // dropping quads and finding cells.
    visible = rect ? rect->Intersect(wholeScreen) : wholeScreen;
}

void DrawList::AddQuad(TextureId texture, const Quad& corners, const Rect& uv, Color color, Blend blend) {
    // Corners start at the bottom left, but texels run downwards, so the bottom corners take the
    // greater y.
    AddQuad(texture, corners, Quad{Vec2{uv.min.x, uv.max.y}, uv.max, Vec2{uv.max.x, uv.min.y}, uv.min}, color, blend);
}

void DrawList::AddQuad(TextureId texture, const Quad& corners, const Quad& uvs, Color color, Blend blend) {
    const Rect bounds = BoundsOf(corners);
    // A colour whose alpha rounds to no shade at all makes the quad add nothing, whatever its texels.
    const std::array bytes{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    // This test must come before the bounds are cut: BatchFor turns them straight into grid
    // indices, which only hold for a rectangle on the screen.
    if (bytes[3] == 0 || visible.IsEmpty() || !visible.Overlaps(bounds)) return;
    Append(BatchFor(texture, blend, visible.Intersect(bounds)),
           {Vertex{corners[0], uvs[0], bytes}, Vertex{corners[1], uvs[1], bytes}, Vertex{corners[2], uvs[2], bytes},
            Vertex{corners[3], uvs[3], bytes}});
}

void DrawList::AddTriangle(TextureId texture, const Triangle& corners, const Triangle& uvs, Color color, Blend blend) {
    // With the last corner doubled, either way of splitting the quad leaves the triangle itself
    // and one of no area.
    AddQuad(texture, Quad{corners[0], corners[1], corners[2], corners[2]}, Quad{uvs[0], uvs[1], uvs[2], uvs[2]}, color,
            blend);
}

void DrawList::CopyShapes(std::size_t first, std::vector<Shape>& into) const {
    for (std::size_t quad = first; quad < quadBatches.size(); ++quad) {
        const Batch& batch = batches[quadBatches[quad]];
        Shape& shape = into.emplace_back(batch.texture, batch.blend);
        // Append adds four vertices for each quad, so quad 3 starts at vertex 12.
        std::copy_n(vertices.begin() + static_cast<std::ptrdiff_t>(4 * quad), 4, shape.corners.begin());
    }
}

void DrawList::AddAgain(std::span<const Shape> shapes) {
    for (const Shape& shape : shapes) {
        // Visibility is not tested again, as these quads passed under the same clip when first
        // added. Under another clip, their cut bounds might not name cells of the grid.
        Append(BatchFor(shape.texture, shape.blend, visible.Intersect(BoundsOf(shape))), shape.corners);
    }
}

void DrawList::AddPiece(std::span<const Shape> shapes) {
    for (auto run = shapes.begin(); run != shapes.end();) {
        Rect bounds = BoundsOf(*run);
        auto end = std::next(run);
        // Only neighbours are joined, which keeps the piece's own order: textures A, A, B, A make
        // three runs.
        for (; end != shapes.end() && end->texture == run->texture && end->blend == run->blend; ++end) {
            const Rect more = BoundsOf(*end);
            bounds = {glm::min(bounds.min, more.min), glm::max(bounds.max, more.max)};
        }
        const std::uint16_t batch = BatchFor(run->texture, run->blend, visible.Intersect(bounds));
        for (; run != end; ++run) Append(batch, run->corners);
    }
}

void DrawList::Append(std::uint16_t batch, const std::array<Vertex, 4>& corners) {
    // The start is taken before the vertices go in; afterwards the size would point past them.
    batches[batch].quads.push_back(static_cast<std::uint32_t>(vertices.size()));
    quadBatches.push_back(batch);
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

std::uint16_t DrawList::BatchFor(TextureId texture, Blend blend, const Rect& bounds) {
    // The bounds lie on the screen, where truncating a quotient is taking its floor.
    const glm::ivec2 low(bounds.min * (1.0f / cellSize));
    // The last cell is included: x from 40 to 100 covers cells 1 to 3, a width of 3. A bound right
    // on the screen's far edge may fall in the extra column or row that the grid has for it.
    const glm::ivec2 high(bounds.max * (1.0f / cellSize));
    const int width = high.x - low.x + 1;
    const Cells narrow = width < cellsAtOnce ? FirstLanes(width) : Cells{};
    setRows = {std::min(setRows.first, low.y), std::max(setRows.second, high.y + 1)};
    std::uint16_t* const first = &topBatch[static_cast<std::size_t>(low.y * rowStride + low.x)];
    std::uint16_t* const end = first + static_cast<std::ptrdiff_t>((high.y - low.y + 1) * rowStride);
    Cells top{};
    for (const std::uint16_t* row = first; row < end; row += rowStride) {
        if (width < cellsAtOnce) {
            // Eight cells are read even here, so those right of the quad are masked out; the spare
            // room in each row keeps the read inside it.
            top = Max(top, Load(row) & narrow);
            continue;
        }
        for (int x = 0; x < width - cellsAtOnce; x += cellsAtOnce) top = Max(top, Load(row + x));
        // The last eight end at the quad's right edge and may overlap those before: a width of 20
        // reads from 0, 8 and 12. Seeing a cell twice does not change the maximum.
        top = Max(top, Load(row + width - cellsAtOnce));
    }
    // The search starts at the topmost batch itself, because a quad appended there still draws
    // after those already in it. Untouched cells hold 0, so over them it starts at the first
    // batch.
    std::uint16_t index = Greatest(top);
    const auto fits = [&](const Batch& batch) {
        // The clip must match too, as a batch carries just one for all its quads.
        return batch.texture == texture && batch.blend == blend && batch.clip == clip;
    };
    while (index < batches.size() && !fits(batches[index])) ++index;
    if (index == batches.size()) {
        batches.push_back({texture, blend, clip, {}});
        Renew();
        // The memory of an earlier frame's batch, which would otherwise be given back and asked for again.
        if (!spareQuads.empty()) {
            batches.back().quads = std::move(spareQuads.back());
            spareQuads.pop_back();
        }
    }
    // The index is never below what these cells held, so their numbers only grow until the list is
    // cleared, and a later quad here cannot slip beneath this one.
    const Cells value = Cells{} + index;
    for (std::uint16_t* row = first; row < end; row += rowStride) {
        if (width < cellsAtOnce) {
            // The lanes beyond the quad are written back as they were, or neighbouring cells would
            // lose their batch.
            Store(row, (Load(row) & ~narrow) | (value & narrow));
            continue;
        }
        for (int x = 0; x < width - cellsAtOnce; x += cellsAtOnce) Store(row + x, value);
        Store(row + width - cellsAtOnce, value);
    }
    return index;
}

}  // namespace gw::device
