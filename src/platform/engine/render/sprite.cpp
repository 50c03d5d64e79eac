#include "platform/engine/render/sprite.hpp"

#include "platform/engine/layout/attributes.hpp"

namespace gw {
namespace {

/// Above a cast shadow's alpha, so that a shadow does not steal taps from what stands behind it.
constexpr float solidAlpha = 0.6f;

}  // namespace

Rect Sprite::Bounds() const {
    if (!picture) return {};
    const Vec2 low = (picture->opaque.min - picture->pivot) / pixelsPerUnit;
    const Vec2 high = (picture->opaque.max - picture->pivot) / pixelsPerUnit;
    return flipX ? Rect{{-high.x, low.y}, {-low.x, high.y}} : Rect{low, high};
}

void Sprite::Draw(device::DrawList& list, const Placement& placement) {
    if (!picture || color.a <= 0) return;
    Rect uv = picture->uv;
    if (flipX) std::swap(uv.min.x, uv.max.x);
    placement.AddQuad(list, Bounds(), picture->texture, uv, color, blend);
}

bool Sprite::HitTest(Vec2 point, const Rect&) const {
    if (!tappable || !picture) return false;
    if (flipX) point.x = -point.x;
    return picture.AlphaAt(point * pixelsPerUnit + picture->pivot) > solidAlpha;
}

void Sprite::Configure(const Attributes& attributes) {
    PictureVisual::Configure(attributes);
    attributes.Read("flip-x", flipX);
    attributes.Read("tappable", tappable);
}

}  // namespace gw
