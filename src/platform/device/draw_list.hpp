#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/device/geometry.hpp"

namespace gw::device {

using TextureId = std::uint32_t;

/// Plain white, whatever the texture coordinates.
inline constexpr TextureId whiteTexture = 0;

enum class Blend { Normal, Additive };

/// Bottom left, bottom right, top right, top left.
using Quad = std::array<Vec2, 4>;
using Triangle = std::array<Vec2, 3>;

inline Quad CornersOf(const Rect& rect) {
    return {rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}};
}

/// What one frame shows, back to front. Positions are screen units; texture coordinates are texels with y down.
/// A shape joins an earlier draw call whenever nothing added since lies under it, which cannot change the picture.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        /// Red, green, blue and straight alpha.
        std::array<std::uint8_t, 4> color;
    };

    /// A quad as it was added, with its texture and blend: what `CopyShapes` gives and `AddAgain` takes.
    struct Shape {
        TextureId texture;
        Blend blend;
        std::array<Vertex, 4> corners;
    };

    /// The quads that one draw call can take.
    struct Batch {
        TextureId texture;
        Blend blend;
        std::optional<Rect> clip;
        /// Where each one's four vertices start.
        std::vector<std::uint32_t> quads;
    };

    /// Empties the list and lifts the clip, but keeps the memory for the next frame.
    void Clear();
    /// Limits what is added from now on. Shapes wholly outside the clip or the screen are dropped.
    void SetClip(std::optional<Rect> rect);
    const std::optional<Rect>& Clip() const { return clip; }

    /// Shows the texels of `uv` upright: `uv.min` lands on the top left corner. A shape whose alpha comes to less
    /// than half a shade adds nothing to the picture and is dropped.
    void AddQuad(TextureId texture, const Quad& corners, const Rect& uv, Color color, Blend blend = Blend::Normal);
    void AddQuad(TextureId texture, const Quad& corners, const Quad& uvs, Color color, Blend blend = Blend::Normal);
    void AddTriangle(TextureId texture, const Triangle& corners, const Triangle& uvs, Color color,
                     Blend blend = Blend::Normal);

    /// How many quads it holds: a mark for `CopyShapes`.
    std::size_t QuadCount() const { return quadBatches.size(); }
    /// Appends the quads added since there were `first`, as they were added.
    void CopyShapes(std::size_t first, std::vector<Shape>& into) const;
    /// Adds quads that `CopyShapes` gave, under the clip that they were first added with: the list becomes what
    /// adding each afresh would have made it, without working them out again.
    void AddAgain(std::span<const Shape> shapes);
    /// Adds quads that `CopyShapes` gave as one piece: each run of them with one texture and blend goes to one draw
    /// call, the first that takes it after every call that draws under any of them. A piece finds its call once where
    /// its quads would each find theirs; it may take a later one than they would have.
    void AddPiece(std::span<const Shape> shapes);

    int DrawCalls() const { return static_cast<int>(batches.size()); }
    /// Changes whenever the list is emptied or takes a draw call, and differs between lists: the same count has the
    /// same textures.
    std::uint64_t Generation() const { return generation; }
    std::span<const Batch> Batches() const { return batches; }
    std::span<const Vertex> Vertices() const { return vertices; }
    /// The batch of each quad, in the order that the quads were added.
    std::span<const std::uint16_t> QuadBatches() const { return quadBatches; }

private:
    static constexpr int cellSize = 32;
    static constexpr int columns = static_cast<int>(screenSize.x) / cellSize + 1;
    static constexpr int rows = static_cast<int>(screenSize.y) / cellSize + 1;
    /// Cells are read and written eight at a time, so each row has room for eight more past its last column.
    static constexpr int rowStride = (columns + 7) / 8 * 8 + 8;
    /// Where a quad of these screen bounds goes: the first batch that takes it after every one that draws under it.
    std::uint16_t BatchFor(TextureId texture, Blend blend, const Rect& bounds);
    void Append(std::uint16_t batch, const std::array<Vertex, 4>& corners);

    void Renew();

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    std::uint64_t generation = 0;
    /// The batch of each quad.
    std::vector<std::uint16_t> quadBatches;
    /// The lists of quads of earlier frames' batches, kept for their memory.
    std::vector<std::vector<std::uint32_t>> spareQuads;
    /// For each cell of the screen, the last batch that draws in it.
    std::array<std::uint16_t, rows * rowStride> topBatch{};
    /// The rows from the first to before the second hold cells that have been set since the list was cleared.
    std::pair<int, int> setRows{rows, 0};
    std::optional<Rect> clip;
    Rect visible{{0, 0}, screenSize};
};

}  // namespace gw::device
