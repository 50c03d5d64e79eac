/*
 * Draws one picture around its object's pivot and tests taps against the picture's alpha. Bounds
 * gives both the quad that is drawn and the extent reported for culling, so the two agree, and the
 * hit test undoes the same mirroring.
 */
#include "platform/engine/render/sprite.hpp"

#include "platform/engine/layout/attributes.hpp"

namespace gw {
namespace {

/// Above a cast shadow's alpha, so that a shadow does not steal taps from what stands behind it.
constexpr float solidAlpha = 0.6f;

}  // namespace

void Sprite::SetFlipX(bool value) {
    GetObject()->Change(flipX, value);
}

Rect Sprite::Bounds() const {
    if (!GetPicture()) return {};
    const Vec2 low = (GetPicture()->opaque.min - GetPicture()->pivot) / pixelsPerUnit;
    const Vec2 high = (GetPicture()->opaque.max - GetPicture()->pivot) / pixelsPerUnit;
    // Mirroring about the pivot negates the x ends and swaps them: -1 to 3 becomes -3 to 1.
    return flipX ? Rect{{-high.x, low.y}, {-low.x, high.y}} : Rect{low, high};
}

void Sprite::Draw(device::DrawList& list, const Placement& placement) {
    if (!GetPicture() || GetColor().a <= 0) return;
    Rect uv = GetPicture()->uv;
    // Bounds mirrors only where the quad lies; swapping these ends mirrors the image inside it.
    if (flipX) std::swap(uv.min.x, uv.max.x);
    placement.AddQuad(list, Bounds(), GetPicture()->texture, uv, GetColor(), GetBlend());
}

std::optional<Rect> Sprite::DrawnBounds(const Rect&) const {
    return GetPicture() && GetColor().a > 0 ? Bounds() : drawsNothing;
}

bool Sprite::HitTest(Vec2 point, const Rect&) const {
    if (!tappable || !GetPicture()) return false;
    if (flipX) point.x = -point.x;
    return GetPicture().AlphaAt(point * pixelsPerUnit + GetPicture()->pivot) > solidAlpha;
}

void Sprite::Configure(const Attributes& attributes) {
    PictureVisual::Configure(attributes);
    attributes.Read("flip-x", flipX);
    attributes.Read("tappable", tappable);
}

}  // namespace gw
