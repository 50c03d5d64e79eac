#pragma once

#include <vector>

#include "platform/device/draw_list.hpp"

namespace gw::device {

/// The frame that a window shows, kept so that a frame which would look the same is not drawn again.
class ShownFrame {
public:
    /// How far, in real pixels, a corner may be from where it was shown before the picture counts as changed. Drawn
    /// with filtering, so small a step changes no pixel by more than a shade or two.
    static constexpr float stillPixels = 0.25f;
    /// From how many shades out of 255 a vertex's colour counts as changed. A colour scales what its quad draws, so a
    /// smaller step, such as one of a slow fade, moves no pixel by as much.
    static constexpr int stillShades = 2;

    /// Whether a window showing this frame at `density` real pixels to a unit would look different. Quads that only
    /// went over to another draw call look the same. Textures that change are the caller's to check.
    bool Differs(const DrawList& list, float density) const;
    void Keep(const DrawList& list);
    /// The window has lost or rescaled its picture: any frame differs.
    void Forget() { known = false; }
    /// Whether a frame has been kept since the window last lost its picture.
    bool IsKnown() const { return known; }

private:
    /// What a draw call does to its quads, whichever quads it takes.
    struct Call {
        TextureId texture;
        Blend blend;
        std::optional<Rect> clip;

        bool operator==(const Call&) const = default;
    };

    static Call CallOf(const DrawList::Batch& batch);

    /// The shown frame's vertices, the batch of each of its quads in the order that they were added, and the call of
    /// each batch; copied into the same memory each time. The call of each quad in that order alone makes the picture,
    /// as a call takes a quad early only where nothing added between lies under it: which batch it is does not matter.
    std::vector<DrawList::Vertex> keptVertices;
    std::vector<std::uint16_t> keptQuadBatches;
    std::vector<Call> keptCalls;
    bool known = false;
};

}  // namespace gw::device
