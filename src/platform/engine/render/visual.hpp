#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "platform/device/draw_list.hpp"
#include "platform/engine/render/picture.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// Bounds that hold nothing: any rectangle joined to them is itself, and they overlap nothing.
inline constexpr Rect drawsNothing{{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()},
                                   {-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}};

/// The least rectangle around both.
inline Rect Joined(const Rect& one, const Rect& other) {
    return {glm::min(one.min, other.min), glm::max(one.max, other.max)};
}

/// Where one visual stands in this frame.
struct Placement {
    Visual* visual = nullptr;
    /// From the object's own space to the screen.
    Affine toScreen;
    /// The object's rectangle in its own space.
    Rect rect;
    /// In screen units.
    std::optional<Rect> clip;
    float opacity = 1;
    Layer layer = Layer::Map;
    int order = 0;
    bool takesInput = true;
    /// Below a screen canvas, not in the world.
    bool onScreen = false;
    /// Listed again as the last collection listed it, in a branch where nothing has changed since.
    bool asBefore = false;

    /// Adds a rectangle of the object's own space to the frame.
    void AddQuad(device::DrawList& list, const Rect& local, device::TextureId texture, const Rect& uv, Color color,
                 device::Blend blend = device::Blend::Normal) const;
    /// Whether a screen point lands on the visual.
    bool IsHitAt(Vec2 screenPoint) const;

    bool operator==(const Placement&) const = default;
};

/// A component that is drawn, or catches the pointer, or both.
class Visual : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value);
    /// Keeps the colour and changes only its alpha.
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

    virtual void Draw(device::DrawList&, const Placement&) {}
    /// All that `Draw` may cover, in the object's own space, given its rectangle: `drawsNothing` if it draws nothing,
    /// none if it cannot tell, which keeps it from ever being culled.
    virtual std::optional<Rect> DrawnBounds(const Rect& /*rect*/) const { return std::nullopt; }
    /// Whether it catches the pointer at a point of the object's own space.
    virtual bool HitTest(Vec2 /*point*/, const Rect& /*rect*/) const { return false; }
    /// Whether what `Draw` adds follows from nothing but the placement, the glyph pages and the state of its object
    /// and components, each change of which they note on the object: then what it drew may be drawn again as it was.
    virtual bool DrawsFromItsObject() const { return false; }

protected:
    /// Reads `color`.
    void Configure(const Attributes& attributes) override;
    /// Whether the last collection of the shown frame left it out, as off the screen or unseen. A change that leaves
    /// its drawn bounds as they were need not be counted then: whatever brings it back changes its placement, and as
    /// this forgets what it drew, it is drawn anew there.
    bool ForgetIfLeftOut();

private:
    friend class VisualCollector;

    /// The parts of a placement that drawing reads.
    struct DrawnAt {
        Affine toScreen;
        Rect rect;
        std::optional<Rect> clip;
        float opacity = 0;

        static DrawnAt Of(const Placement& placement) {
            return {placement.toScreen, placement.rect, placement.clip, placement.opacity};
        }
        bool operator==(const DrawnAt&) const = default;
    };

    /// What it added to the shown frame's list when it was last drawn, and what from.
    struct Kept {
        /// The span of the collection that last drew it or drew it again; 0 for none.
        std::uint64_t seenIn = 0;
        int glyphGeneration = 0;
        DrawnAt drawnAt;
        std::vector<device::DrawList::Shape> shapes;
    };

    Color color;
    Kept kept;
};

/// A visual that shows one picture: a sprite in the world, or an image on a canvas.
class PictureVisual : public Visual {
public:
    Picture GetPicture() const { return picture; }
    void SetPicture(Picture value);
    void SetPicture(std::string_view name) { SetPicture(Picture(name)); }
    device::Blend GetBlend() const { return blend; }
    void SetBlend(device::Blend value);

protected:
    /// Reads `picture` and `blend`.
    void Configure(const Attributes& attributes) override;

private:
    Picture picture;
    device::Blend blend = device::Blend::Normal;
};

/// Lists the active visuals of the scene tree from back to front.
class VisualCollector {
public:
    /// One that culls leaves out the visuals that would draw nothing on the screen, and the branches that draw
    /// nothing there while they stay as they were: what the shown frame needs, unlike a hit test. There is one at a
    /// time, as each collection ends a span of the tree's changes.
    explicit VisualCollector(bool culls = false) : culls(culls) {}

    /// Good until the tree changes or this is called again.
    const std::vector<Placement>& Collect();
    /// What `Collect` does for `Draw` alone, which reads the placements where they were listed.
    void Gather();
    /// Draws what `Collect` or `Gather` listed into a list, back to front. What a visual that draws from its object
    /// adds finds its draw calls as one piece. One that culls draws again as it was what such a visual drew last time,
    /// while its placement, its own state and the glyph pages stay the same.
    void Draw(device::DrawList& list, int glyphGeneration);

private:
    /// Returns what the branch draws in the parent's space, if that can be told.
    std::optional<Rect> Visit(const Object& object, const Placement& parent);
    /// Lists a branch that has not changed since its bounds were found. Where the screen shows the whole of it, every
    /// visual is listed, and the draw list drops what falls outside.
    void Revisit(const Object& object, const Placement& parent, bool whole);
    static Placement PlaceIn(const Object& object, const Placement& parent);
    /// Whether what a placement's object draws within these bounds of its own space may reach the screen.
    static bool MayShow(const Placement& placement, const Rect& bounds);
    /// The same for bounds in screen units.
    static bool Reaches(const Placement& placement, const Rect& shown);
    /// Whether the screen shows every part of these bounds in screen units.
    static bool ShowsWhole(const Placement& placement, const Rect& shown);
    /// Sorts by layer and order, keeping the order of the tree among equals, into `order`.
    void Order();
    /// Notes where a branch's placements, from `first` on, and its own place stand in this collection.
    void Listed(const Object& object, std::size_t first, const Placement& here);
    /// Lists again what a branch listed in the last collection, if it stands where it stood then.
    bool ListAsBefore(const Object& object, const Placement& here);
    /// Whether what a visual drew last time is still what it draws at this placement.
    bool KeptIsRight(const Visual& visual, const Placement& placement, int glyphGeneration) const;
    /// Asks for what drawing a placement reads before it is needed, in two steps: its visual, and then what the
    /// visual points to. After the sleep between two steps the caches have lost them, and they lie apart on the heap,
    /// so that drawing one after the other would wait for memory at each.
    static void PrefetchVisual(const Placement& placement);
    static void PrefetchKept(const Placement& placement);

    bool culls;
    /// The span in which the collection that runs was begun, and the last one; 0 for none.
    std::uint64_t seenIn = 0;
    std::uint64_t seenBefore = 0;
    /// In the order of the tree, now and in the last collection.
    std::vector<Placement> placements;
    std::vector<Placement> placedBefore;
    /// The places of the objects that culling collections listed, now and in the last.
    std::vector<Placement> places;
    std::vector<Placement> placesBefore;
    std::vector<std::pair<Layer, int>> keys;
    /// The keys that `order` sorts.
    std::vector<std::pair<Layer, int>> sortedKeys;
    /// Where each placement stands in `placements`, back to front.
    std::vector<std::uint32_t> order;
    /// What `Collect` gives.
    std::vector<Placement> sorted;
    /// Where a visual is drawn before its quads are added as one piece, and what it drew there, kept for their memory.
    device::DrawList aside;
    std::vector<device::DrawList::Shape> drawnAside;
};

}  // namespace gw
