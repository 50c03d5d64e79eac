#include "platform/engine/render/visual.hpp"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "platform/engine/layout/attributes.hpp"
#include "platform/engine/render/camera.hpp"
#include "platform/engine/scene/scene_tree.hpp"

namespace gw {
namespace {

Rect Grown(const Rect& rect, float margin) {
    return {rect.min - margin, rect.max + margin};
}

/// Each line of the cache that `size` bytes from `start` lie on.
void PrefetchSpan(const void* start, std::size_t size) {
    constexpr std::uintptr_t line = 64;
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(start) & ~(line - 1);
    for (std::uintptr_t at = first; at < reinterpret_cast<std::uintptr_t>(start) + size; at += line) {
        __builtin_prefetch(reinterpret_cast<const void*>(at));
    }
}

/// How many placements ahead of the one drawn its visual is asked for; what the visual points to is asked for half
/// as far ahead, once the visual itself has come.
constexpr std::size_t drawAhead = 8;

}  // namespace

void Placement::AddQuad(device::DrawList& list, const Rect& local, device::TextureId texture, const Rect& uv,
                        Color color, device::Blend blend) const {
    const Vec2 corner = toScreen.Point(local.min);
    const Vec2 right = toScreen.x * (local.max.x - local.min.x);
    const Vec2 up = toScreen.y * (local.max.y - local.min.y);
    list.AddQuad(texture, {corner, corner + right, corner + right + up, corner + up}, uv,
                 color.WithAlpha(color.a * opacity), blend);
}

bool Placement::IsHitAt(Vec2 screenPoint) const {
    if (!takesInput || toScreen.IsFlat() || (clip && !clip->Contains(screenPoint))) return false;
    return visual->HitTest(toScreen.Inverse().Point(screenPoint), rect);
}

void Visual::SetColor(Color value) {
    GetObject()->Change(color, value);
}

bool Visual::ForgetIfLeftOut() {
    // Each collection ends a span; before the first, nothing is known to be left out.
    const std::uint64_t lastCollection = Object::ChangeSpan() - 1;
    if (!DrawsFromItsObject() || lastCollection == 0 || kept.seenIn >= lastCollection) return false;
    kept.seenIn = 0;
    return true;
}

void PictureVisual::SetPicture(Picture value) {
    GetObject()->Change(picture, value);
}

void PictureVisual::SetBlend(device::Blend value) {
    GetObject()->Change(blend, value);
}

void Visual::Configure(const Attributes& attributes) {
    attributes.Read("color", color);
}

void PictureVisual::Configure(const Attributes& attributes) {
    Visual::Configure(attributes);
    attributes.Read("picture", picture);
    attributes.Read("blend", blend, {{"normal", device::Blend::Normal}, {"additive", device::Blend::Additive}});
}

const std::vector<Placement>& VisualCollector::Collect() {
    Gather();
    sorted.clear();
    for (const std::uint32_t index : order) sorted.push_back(placements[index]);
    return sorted;
}

void VisualCollector::Gather() {
    if (culls) {
        seenBefore = std::exchange(seenIn, Object::EndChangeSpan());
        std::swap(placements, placedBefore);
        std::swap(places, placesBefore);
        places.clear();
    }
    placements.clear();
    Visit(*SceneTree::Root(), {.toScreen = Camera::WorldToScreen()});
    Order();
}

void VisualCollector::Order() {
    keys.clear();
    for (const Placement& placement : placements) keys.emplace_back(placement.layer, placement.order);
    // Most frames draw the same layers and orders as the last, which sorted them the same way.
    if (keys != sortedKeys) {
        order.resize(keys.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, {}, [this](std::uint32_t index) { return keys[index]; });
        sortedKeys = keys;
    }
}

void VisualCollector::PrefetchVisual(const Placement& placement) {
    PrefetchSpan(placement.visual, sizeof(Visual));
}

void VisualCollector::PrefetchKept(const Placement& placement) {
    const Visual& visual = *placement.visual;
    // One listed as before is drawn again without a look at its object.
    if (!placement.asBefore) __builtin_prefetch(&visual.GetObject()->lookChangedIn);
    const std::vector<device::DrawList::Shape>& shapes = visual.kept.shapes;
    PrefetchSpan(shapes.data(), std::min<std::size_t>(shapes.size(), 4) * sizeof(device::DrawList::Shape));
}

void VisualCollector::Draw(device::DrawList& list, int glyphGeneration) {
    for (std::size_t at = 0; at < order.size(); ++at) {
        if (at + drawAhead < order.size()) PrefetchVisual(placements[order[at + drawAhead]]);
        if (at + drawAhead / 2 < order.size()) PrefetchKept(placements[order[at + drawAhead / 2]]);
        const Placement& placement = placements[order[at]];
        // A flat transform, such as a scale of 0 that a tween grows from, covers no pixel.
        if (placement.opacity <= 0 || placement.toScreen.IsFlat()) continue;
        list.SetClip(placement.clip);
        Visual& visual = *placement.visual;
        Visual::Kept& kept = visual.kept;
        // Listed as before, in a branch where nothing has changed, it stands where the last collection drew it and
        // draws what it drew there, as long as that collection drew it and the glyph pages stay the same: only a
        // visual that draws from its object keeps a span.
        if (placement.asBefore && kept.seenIn == seenBefore && kept.glyphGeneration == glyphGeneration) {
            list.AddPiece(kept.shapes);
            kept.seenIn = seenIn;
            continue;
        }
        if (!visual.DrawsFromItsObject()) {
            visual.Draw(list, placement);
            continue;
        }
        if (culls && KeptIsRight(visual, placement, glyphGeneration)) {
            list.AddPiece(kept.shapes);
            kept.seenIn = seenIn;
            continue;
        }
        // Drawn aside first, so that its quads find their calls as one piece, as they will when drawn again.
        aside.Clear();
        aside.SetClip(placement.clip);
        visual.Draw(aside, placement);
        std::vector<device::DrawList::Shape>& shapes = culls ? kept.shapes : drawnAside;
        shapes.clear();
        aside.CopyShapes(0, shapes);
        list.AddPiece(shapes);
        if (!culls) continue;
        kept.glyphGeneration = glyphGeneration;
        kept.drawnAt = Visual::DrawnAt::Of(placement);
        kept.seenIn = seenIn;
    }
}

bool VisualCollector::KeptIsRight(const Visual& visual, const Placement& placement, int glyphGeneration) const {
    const Visual::Kept& kept = visual.kept;
    // Every change since the collection that drew it is stamped with a later span.
    return kept.seenIn != 0 && visual.GetObject()->lookChangedIn <= kept.seenIn &&
           kept.glyphGeneration == glyphGeneration && kept.drawnAt == Visual::DrawnAt::Of(placement);
}

bool VisualCollector::MayShow(const Placement& placement, const Rect& bounds) {
    return bounds.min.x <= bounds.max.x && Reaches(placement, placement.toScreen.Bounds(bounds));
}

bool VisualCollector::Reaches(const Placement& placement, const Rect& shown) {
    // Wider than the draw list's own test, by far more than rounding, so that all that is culled here it would drop.
    constexpr float margin = 1;
    const Rect screen{Vec2{-margin}, screenSize + margin};
    const Rect visible = placement.clip ? screen.Intersect(Grown(*placement.clip, margin)) : screen;
    return visible.Overlaps(shown);
}

bool VisualCollector::ShowsWhole(const Placement& placement, const Rect& shown) {
    const Rect screen{{0, 0}, screenSize};
    const Rect visible = placement.clip ? screen.Intersect(*placement.clip) : screen;
    return visible.Intersect(shown) == shown;
}

Placement VisualCollector::PlaceIn(const Object& object, const Placement& parent) {
    Placement here = parent;
    here.rect = object.RectIn(parent.rect);
    here.toScreen = object.isScreen
                        ? object.ToScreen()
                        : parent.toScreen * Affine::From(object.PivotIn(parent.rect), object.rotation, object.scale);
    here.opacity *= object.opacity;
    here.layer = object.layer.value_or(parent.layer);
    here.order = object.order.value_or(parent.order);
    here.takesInput &= object.takesInput;
    here.onScreen |= object.isScreen;
    if (object.clips) {
        const Rect bounds = here.toScreen.Bounds(here.rect);
        here.clip = here.clip ? here.clip->Intersect(bounds) : bounds;
    }
    return here;
}

std::optional<Rect> VisualCollector::Visit(const Object& object, const Placement& parent) {
    const Object::DrawnBranch& branch = object.drawnBranch;
    if (culls && branch.known && object.changedIn <= branch.seenIn && branch.parentRect == parent.rect) {
        if (branch.bounds.min.x <= branch.bounds.max.x) {
            const Rect shown = parent.toScreen.Bounds(branch.bounds);
            if (Reaches(parent, shown)) Revisit(object, parent, ShowsWhole(parent, shown));
        }
        return branch.bounds;
    }

    const Placement here = PlaceIn(object, parent);
    const std::size_t first = placements.size();
    // A screen canvas stands wherever the camera is, so its parent cannot bound it.
    bool known = !object.isScreen;
    Rect bounds = drawsNothing;
    const auto join = [&](const std::optional<Rect>& part) {
        known &= part.has_value();
        if (part) bounds = Joined(bounds, *part);
    };
    for (Visual* visual : object.visuals) {
        if (!visual->IsEnabled()) continue;
        const std::optional<Rect> drawn = culls ? visual->DrawnBounds(here.rect) : std::nullopt;
        join(drawn);
        if (!drawn || MayShow(here, *drawn)) placements.emplace_back(here).visual = visual;
    }
    for (const Object* child : object.ActiveChildren()) join(Visit(*child, here));
    if (!culls) return std::nullopt;

    const Affine local = Affine::From(object.PivotIn(parent.rect), object.rotation, object.scale);
    object.drawnBranch = {bounds.min.x > bounds.max.x ? bounds : local.Bounds(bounds), parent.rect, seenIn, known};
    Listed(object, first, here);
    return known ? std::optional(object.drawnBranch.bounds) : std::nullopt;
}

void VisualCollector::Listed(const Object& object, std::size_t first, const Placement& here) {
    Object::DrawnBranch& branch = object.drawnBranch;
    branch.listedIn = seenIn;
    branch.first = static_cast<std::uint32_t>(first);
    branch.count = static_cast<std::uint32_t>(placements.size() - first);
    branch.placeIndex = static_cast<std::uint32_t>(places.size());
    places.push_back(here);
}

bool VisualCollector::ListAsBefore(const Object& object, const Placement& here) {
    const Object::DrawnBranch& branch = object.drawnBranch;
    if (seenBefore == 0 || branch.listedIn != seenBefore || placesBefore[branch.placeIndex] != here) return false;
    const std::size_t first = placements.size();
    const auto from = placedBefore.begin() + branch.first;
    placements.insert(placements.end(), from, from + branch.count);
    for (auto placement = placements.begin() + static_cast<std::ptrdiff_t>(first); placement != placements.end();
         ++placement) {
        placement->asBefore = true;
    }
    Listed(object, first, here);
    return true;
}

void VisualCollector::Revisit(const Object& object, const Placement& parent, bool whole) {
    // Below a branch that it can trust, every bounds are known and still right, and placed where it was placed last
    // time, it lists what it listed then.
    const Placement here = PlaceIn(object, parent);
    if (ListAsBefore(object, here)) return;
    const std::size_t first = placements.size();
    for (Visual* visual : object.visuals) {
        if (visual->IsEnabled() && (whole || MayShow(here, *visual->DrawnBounds(here.rect)))) {
            placements.emplace_back(here).visual = visual;
        }
    }
    for (const Object* child : object.ActiveChildren()) {
        if (whole) {
            Revisit(*child, here, true);
        } else {
            Visit(*child, here);
        }
    }
    Listed(object, first, here);
}

}  // namespace gw
