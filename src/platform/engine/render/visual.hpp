#pragma once

#include <optional>
#include <vector>

#include "platform/device/draw_list.hpp"
#include "platform/engine/render/picture.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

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

    /// Adds a rectangle of the object's own space to the frame.
    void AddQuad(device::DrawList& list, const Rect& local, device::TextureId texture, const Rect& uv, Color color,
                 device::Blend blend = device::Blend::Normal) const;
    /// Whether a screen point lands on the visual.
    bool IsHitAt(Vec2 screenPoint) const;
};

/// A component that is drawn, or catches the pointer, or both.
class Visual : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value);
    /// Keeps the colour and changes only its alpha.
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

    virtual void Draw(device::DrawList&, const Placement&) {}
    /// Whether it catches the pointer at a point of the object's own space.
    virtual bool HitTest(Vec2 /*point*/, const Rect& /*rect*/) const { return false; }

protected:
    /// Reads `color`.
    void Configure(const Attributes& attributes) override;

private:
    Color color;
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
    /// Good until the tree changes or this is called again.
    const std::vector<Placement>& Collect();

private:
    void Visit(const Object& object, const Placement& parent);

    std::vector<Placement> placements;
};

}  // namespace gw
