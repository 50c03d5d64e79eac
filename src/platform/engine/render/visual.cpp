#include "platform/engine/render/visual.hpp"

#include <algorithm>

#include "platform/engine/layout/attributes.hpp"
#include "platform/engine/render/camera.hpp"
#include "platform/engine/scene/scene_tree.hpp"

namespace gw {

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
    placements.clear();
    Visit(*SceneTree::Root(), {.toScreen = Camera::WorldToScreen()});
    std::ranges::stable_sort(placements, {}, [](const Placement& one) { return std::pair(one.layer, one.order); });
    return placements;
}

void VisualCollector::Visit(const Object& object, const Placement& parent) {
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
    for (Visual* visual : object.visuals) {
        if (visual->IsEnabled()) placements.emplace_back(here).visual = visual;
    }
    for (const Object* child : object.ActiveChildren()) Visit(*child, here);
}

}  // namespace gw
