#pragma once

#include <span>
#include <vector>

#include "platform/engine/render/visual.hpp"
#include "platform/engine/time/time.hpp"

namespace gw {

/// Throws out short-lived copies of a picture, tinted by `color`, from anywhere in its object's rectangle.
/// They live in the object's own space, so lengths are world units in the world and interface units on a canvas.
/// Hiding it stops it and removes them. Tag: `particles`.
class ParticleSystem : public PictureVisual {
public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float width;
        float rotation;
        float spin;
        float life;
        float age = 0;
    };

    /// `burst`: how many leave at once when it is played.
    int burst = 0;
    /// `rate`: how many leave in each second after that.
    float rate = 0;
    /// `duration`: the seconds that the rate lasts; 0 is until it is stopped.
    float duration = 0;
    /// `autoplay`: it plays whenever it is shown.
    bool autoplay = false;
    /// `clock`: "real" or "game".
    Clock clock = Clock::Real;

    /// `life` in seconds, `speed`, `particle-size` (the width), `angle` (the heading in degrees, counter-clockwise
    /// from the right) and `spin` (degrees a second). Each is one number, or two that every particle draws between.
    Vec2 life{1, 1};
    Vec2 speed{0, 0};
    Vec2 width{1, 1};
    Vec2 angle{0, 360};
    Vec2 spin{0, 0};

    /// `gravity`: an acceleration, "x y".
    Vec2 gravity{0, 0};
    /// `drag`: how quickly speed dies away; 1 leaves about a third after a second.
    float drag = 0;
    /// `end-scale` and `end-color`: what size and colour are multiplied by at the end of a life.
    float endScale = 1;
    Color endColor;
    /// `fade-in` and `fade-out`: the shares of a life that it takes to appear and to vanish.
    float fadeIn = 0.1f;
    float fadeOut = 0.4f;

    /// Starts emitting from the beginning. If it is hidden, that happens when it is shown.
    void Play();
    /// Ends the emitting. The particles that are out live on.
    void Stop();
    /// Removes the particles that are out.
    void Clear();
    /// Whether it is emitting or any particle is still out.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    std::span<const Particle> Particles() const { return particles; }

    /// The same for every system on an object and below it.
    static void PlayAll(const Object* group);
    static void StopAll(const Object* group);

    void Draw(device::DrawList& list, const Placement& placement) override;
    /// Around the particles that are out, however they turn.
    std::optional<Rect> DrawnBounds(const Rect& rect) const override;

protected:
    void Configure(const Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void Move(float seconds);
    void Emit(float seconds);
    Particle MakeParticle(const Rect& area) const;
    Color ColorAt(float progress) const;
    /// The picture's opaque part, in widths of the picture, around its middle.
    Rect UnitWide() const;
    /// A particle's width at its age.
    float ScaleOf(const Particle& particle) const;

    std::vector<Particle> particles;
    FrameTimer timer;
    /// Particles that are due but not out yet, with the fraction of the next.
    float owed = 0;
    bool emitting = false;
};

}  // namespace gw
