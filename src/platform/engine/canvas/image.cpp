#include "platform/engine/canvas/image.hpp"

#include <limits>

#include "platform/engine/layout/attributes.hpp"

namespace gw {
namespace {

constexpr float leastTouchSize = 100;

/// A rectangle of the object's own space, and the texels that it shows.
struct Patch {
    Rect rect;
    Rect uv;

    Vec2 TexelAt(Vec2 point) const {
        const Vec2 share = (point - rect.min) / rect.Size();
        return uv.min + Vec2{share.x, 1 - share.y} * uv.Size();
    }

    Patch Cut(const Rect& window) const {
        const Rect part = rect.Intersect(window);
        return {part, {TexelAt({part.min.x, part.max.y}), TexelAt({part.max.x, part.min.y})}};
    }
};

/// What is left of a picture without its transparent margins, when the whole is stretched over a rectangle.
Patch PatchOf(Picture picture, const Rect& rect) {
    if (!picture) return {rect, {}};
    const Vec2 scale = rect.Size() / picture->size;
    return {{rect.min + picture->opaque.min * scale, rect.min + picture->opaque.max * scale}, picture->uv};
}

Rect FilledPart(Rect rect, Image::Fill fill, float amount) {
    const Vec2 missing = rect.Size() * (1 - amount);
    if (fill == Image::Fill::Right) rect.max.x -= missing.x;
    if (fill == Image::Fill::Left) rect.min.x += missing.x;
    if (fill == Image::Fill::Up) rect.max.y -= missing.y;
    if (fill == Image::Fill::Down) rect.min.y += missing.y;
    return rect;
}

struct Painter {
    device::DrawList& list;
    const Placement& placement;
    Picture picture;
    Color color;
    device::Blend blend;

    device::TextureId Texture() const { return picture ? picture->texture : device::whiteTexture; }

    void Add(const Patch& patch) const {
        if (!patch.rect.IsEmpty()) placement.AddQuad(list, patch.rect, Texture(), patch.uv, color, blend);
    }

    /// Corners keep their shape in a `whole` that is too small for them, and flatten only in a short filled `part`.
    void NineSlice(const Rect& whole, const Rect& part) const {
        const Vec2 low = picture->middle.min;
        const Vec2 high = picture->size - picture->middle.max;
        const Vec2 borders = glm::max(low + high, Vec2{1, 1});
        const Vec2 room = whole.Size() / borders;
        const Vec2 scale = glm::min(Vec2{std::min({1.0f, room.x, room.y})}, part.Size() / borders);
        const std::array to{part.min, part.min + low * scale, part.max - high * scale, part.max};
        const std::array from{Vec2{0, 0}, low, picture->middle.max, picture->size};
        const Patch source{picture->opaque, picture->uv};
        const Edges columns = EdgesOf(from, to, 0);
        const Edges rows = EdgesOf(from, to, 1);
        for (std::size_t y = 0; y + 1 < rows.count; ++y) {
            for (std::size_t x = 0; x + 1 < columns.count; ++x) {
                const std::size_t left = columns.at[x], right = columns.at[x + 1];
                const std::size_t bottom = rows.at[y], top = rows.at[y + 1];
                Add({{{to[left].x, to[bottom].y}, {to[right].x, to[top].y}},
                     {source.TexelAt({from[left].x, from[top].y}), source.TexelAt({from[right].x, from[bottom].y})}});
            }
        }
    }

    /// Which of a nine-slice's four edges along one axis part pieces that map art pixels to the object's space each
    /// by a map of its own. Neighbours that share one, such as the three columns of a picture drawn at its own width or
    /// the three rows of a bar stretched only sideways, are parts of one piece: drawn whole, the same texels land on
    /// the same pixels.
    struct Edges {
        std::array<std::size_t, 4> at{};
        std::size_t count = 0;
    };
    Edges EdgesOf(const std::array<Vec2, 4>& from, const std::array<Vec2, 4>& to, int axis) const {
        // A 256th of a screen unit: below what the rasteriser tells apart, above what a float loses in these sums.
        const float sameSpot = 1 / (256 * std::max(glm::length(axis == 0 ? placement.toScreen.x : placement.toScreen.y),
                                                   std::numeric_limits<float>::min()));
        Edges edges{{0}, 1};
        for (std::size_t edge = 1; edge < 3; ++edge) {
            // The edge stays if the piece from the last one kept cannot run on through it to the next by one map.
            const std::size_t start = edges.at[edges.count - 1];
            const float art = from[edge + 1][axis] - from[start][axis];
            const float drawn = to[edge + 1][axis] - to[start][axis];
            const float reached =
                art > 0 ? to[start][axis] + (from[edge][axis] - from[start][axis]) / art * drawn : to[edge][axis];
            if (std::abs(reached - to[edge][axis]) > sameSpot) edges.at[edges.count++] = edge;
        }
        edges.at[edges.count++] = 3;
        return edges;
    }

    void Tiles(const Rect& rect) const {
        for (float top = rect.max.y; top > rect.min.y; top -= picture->size.y) {
            for (float left = rect.min.x; left < rect.max.x; left += picture->size.x) {
                Add(PatchOf(picture, {{left, top - picture->size.y}, {left + picture->size.x, top}}).Cut(rect));
            }
        }
    }

    /// A fan from the top, an eighth of a turn at a time so that no triangle cuts a corner. `turn` is 1 for clockwise.
    void Sector(const Patch& patch, Vec2 center, float amount, float turn) const {
        const auto edgeAt = [&](float degrees) {
            const Vec2 direction = Direction(90 - degrees * turn);
            const Vec2 reach = direction / std::max(std::abs(direction.x), std::abs(direction.y));
            return center +
                   glm::abs(reach) * (glm::mix(patch.rect.min, patch.rect.max, glm::step(0.0f, reach)) - center);
        };
        constexpr float eighth = 45;
        const float end = amount * 360;
        for (float start = 0; start < end; start += eighth) {
            device::Triangle corners{center, edgeAt(start), edgeAt(std::min(start + eighth, end))};
            const device::Triangle uvs{patch.TexelAt(corners[0]), patch.TexelAt(corners[1]), patch.TexelAt(corners[2])};
            for (Vec2& corner : corners) corner = placement.toScreen.Point(corner);
            list.AddTriangle(Texture(), corners, uvs, color.WithAlpha(color.a * placement.opacity), blend);
        }
    }
};

}  // namespace

void Image::Configure(const Attributes& attributes) {
    PictureVisual::Configure(attributes);
    if (!GetObject()->GetSizer()) GetObject()->SetSizer(this);
    ReadSizeLimits(attributes);
    solid = attributes.Has("color") && !attributes.Has("picture");
    attributes.Read("fit", fit, {{"contain", Fit::Contain}, {"stretch", Fit::Stretch}, {"tile", Fit::Tile}});
    attributes.Read("fill", fill,
                    {{"right", Fill::Right},
                     {"left", Fill::Left},
                     {"up", Fill::Up},
                     {"down", Fill::Down},
                     {"clockwise", Fill::Clockwise},
                     {"counter-clockwise", Fill::CounterClockwise}});
    if (float amount = 1; attributes.Read("fill-amount", amount)) SetFillAmount(amount);
    if (attributes.Read("hit-alpha", hitAlpha)) blocks = true;
    attributes.Read("blocks", blocks);
}

void Image::OnCreate() {
    if (!GetObject()->GetSizer()) GetObject()->SetSizer(this);
    FitToContent(*GetObject());
}

void Image::SetFillAmount(float amount) {
    const float fill = amount > 0 ? std::min(amount, 1.0f) : 0;
    if (fill == fillAmount) return;
    fillAmount = fill;
    // What is hidden is not seen to change; its drawn bounds are its rectangle, whatever its fill. What the last frame
    // left out is drawn afresh when it is seen again, so the object itself is not read: a hidden one is forgotten too.
    if (!ForgetIfLeftOut()) GetObject()->NoteChange();
}

void Image::Draw(device::DrawList& list, const Placement& placement) {
    Paint(list, placement, GetPicture(), placement.rect, GetColor(), fillAmount);
}

void Image::Paint(device::DrawList& list, const Placement& placement, Picture shown, const Rect& rect, Color tint,
                  float amount) const {
    if ((!shown && !solid) || rect.IsEmpty() || amount <= 0 || tint.a <= 0) return;
    if (placement.clip && !placement.clip->Overlaps(placement.toScreen.Bounds(rect))) return;

    const Painter painter{list, placement, shown, tint, GetBlend()};
    const Rect frame = Frame(shown, rect);
    const Rect part = FilledPart(frame, fill, amount);
    if (amount < 1 && (fill == Fill::Clockwise || fill == Fill::CounterClockwise)) {
        painter.Sector(PatchOf(shown, frame), frame.Center(), amount, fill == Fill::Clockwise ? 1 : -1);
    } else if (shown && fit == Fit::Tile) {
        painter.Tiles(part);
    } else if (shown && !shown->middle.IsEmpty()) {
        painter.NineSlice(frame, part);
    } else {
        painter.Add(PatchOf(shown, frame).Cut(part));
    }
}

Rect Image::Frame(Picture shown, const Rect& rect) const {
    if (!KeepsAspect(shown)) return rect;
    const Vec2 scale = rect.Size() / shown->size;
    return Rect::Around(rect.Center(), shown->size * std::min(scale.x, scale.y));
}

bool Image::HitTest(Vec2 point, const Rect& rect) const {
    if (!blocks || rect.IsEmpty() || !rect.Contains(point)) return false;
    if (hitAlpha <= 0 || !GetPicture()) return true;
    const Rect frame = Frame(GetPicture(), rect);
    return GetPicture().AlphaAt((point - frame.min) / frame.Size() * GetPicture()->size) >= hitAlpha;
}

bool Image::IsWithinReach(Vec2 point, const Rect& rect) {
    return Rect::Around(rect.Center(), glm::max(rect.Size(), leastTouchSize)).Contains(point);
}

float Image::ContentWidth() const {
    if (!GetPicture()) return 0;
    const bool followsHeight = KeepsAspect(GetPicture()) && !IsOpen(*GetObject(), 1);
    return followsHeight ? GetObject()->SizeDelta().y * GetPicture()->size.x / GetPicture()->size.y
                         : GetPicture()->size.x;
}

float Image::ContentHeight(float width) const {
    if (!GetPicture()) return 0;
    return KeepsAspect(GetPicture()) ? width * GetPicture()->size.y / GetPicture()->size.x : GetPicture()->size.y;
}

Sizer::Flex Image::GetFlex() const {
    return KeepsAspect(GetPicture()) ? Flex::Rigid : Flex::Stretchy;
}

}  // namespace gw
