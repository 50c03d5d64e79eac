#pragma once

#include <optional>
#include <string>

#include "platform/engine/scene/component.hpp"
#include "platform/engine/world/shape.hpp"

namespace gw {

/// A trigger area that moves, turns and scales with its object. Any element becomes one with `collider="circle"` or
/// `collider="box"`.
///
/// Contacts are found once a frame, after movement, and reported to both sides. Hiding or disabling a collider forgets
/// its contacts without an exit; when it comes back it enters all that it overlaps.
class Collider : public Component {
public:
    enum class Kind { Circle, Box };

    /// Each is given the other collider.
    Event<Collider*> OnEnter;
    /// In every frame of a contact but the first.
    Event<Collider*> OnStay;
    Event<Collider*> OnExit;

    Kind kind = Kind::Circle;
    /// `tag`
    std::string tag;
    /// `radius`, of a circle.
    float Radius() const { return radius; }
    void SetRadius(float value) { GetObject()->Change(radius, value); }

    Shape WorldShape() const;

    /// Finds and reports this frame's contacts. The engine calls it. While nothing has moved, the contacts are those of
    /// the frame before.
    static void StepAll();

protected:
    /// Also reads `collider-enabled`.
    void Configure(const Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override { presence.reset(); }

private:
    /// Stands for one unbroken stretch of being enabled. Contacts end with it.
    std::optional<Tracked> presence;
    float radius = 0.5f;
    /// `collider-size`, of a box.
    Vec2 size{1, 1};
    /// `collider-offset`: its centre in the object's own space.
    Vec2 offset{0, 0};
};

}  // namespace gw
