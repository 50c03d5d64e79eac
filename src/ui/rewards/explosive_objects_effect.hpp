#pragma once

#include "platform/engine/canvas/image.hpp"
#include "platform/engine/scene/pool.hpp"

namespace gw {

/// Icons that burst out of one point of the screen and are drawn to another. It stands on a screen canvas.
class ExplosiveObjectsEffect : public Component {
public:
    static constexpr int totalEmission = 10;

    struct Burst {
        Picture spriteParticle;
        /// Screen points.
        Vec2 startPos{0, 0};
        Vec2 magnetPos{0, 0};
        /// The launch directions are drawn from this rectangle.
        Rect spread{{-1, -1}, {1, 1}};
        /// At each arrival but the last, with the number of those before it.
        std::function<void(int)> onTime;
        Action onDone;
    };

    /// Any number of bursts can be under way.
    void Play(Burst burst) { StartTask(Emit(std::move(burst))); }
    /// Removes the icons that are flying, without a callback.
    void StopAll();

private:
    struct Flight {
        Burst burst;
        int arrivals = 0;
    };

    Task Emit(Burst burst);
    Task ParticleFly(std::shared_ptr<Flight> flight);

    Pool<Image> particlePool{"ui/effects/flying_icon"};
};

}  // namespace gw
