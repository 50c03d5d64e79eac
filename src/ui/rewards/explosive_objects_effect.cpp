#include "ui/rewards/explosive_objects_effect.hpp"

#include "platform/engine/random.hpp"

namespace gw {
namespace {

constexpr float emissionsPerSecond = 30;
constexpr float lifeTime = 1;
/// Interface units a frame: the push at the start of a life, and the pull at its end.
constexpr float speed = 26;
constexpr float gravity = 130;
constexpr float minDistance = 30;

/// The push is spent half-way through a life, by when the pull has taken over.
float SpeedOverLifetime(float t) {
    const float left = std::max(1 - 2 * t, 0.0f);
    return left * left;
}

float GravityOverLifetime(float t) {
    return t * t * t;
}

Vec2 UnitOrUp(Vec2 vector) {
    return vector == Vec2(0) ? Vec2{0, 1} : glm::normalize(vector);
}

}  // namespace

Task ExplosiveObjectsEffect::Emit(Burst burst) {
    const auto flight = std::make_shared<Flight>(std::move(burst));
    for (int launched = 0; launched < totalEmission; ++launched) {
        StartTask(ParticleFly(flight));
        co_await RealSeconds(1 / emissionsPerSecond);
    }
}

Task ExplosiveObjectsEffect::ParticleFly(std::shared_ptr<Flight> flight) {
    const Burst& burst = flight->burst;
    Image* icon = particlePool.Take(GetObject());
    Object* particle = icon->GetObject();
    icon->SetPicture(burst.spriteParticle);
    particle->SetPosition(burst.startPos);

    const Rect& spread = burst.spread;
    const Vec2 direction =
        UnitOrUp({Random::Range(spread.min.x, spread.max.x), Random::Range(spread.min.y, spread.max.y)});
    for (FrameTimer age(lifeTime, Clock::Real);;) {
        co_await NextFrame();
        age.Advance();
        const Vec2 toMagnet = burst.magnetPos - particle->Position();
        const float pull = gravity * GravityOverLifetime(age.Progress());
        // One that would overshoot has arrived, or it could circle the target for ever.
        if (glm::length(toMagnet) <= std::max(minDistance, pull)) break;
        const Vec2 step = direction * speed * SpeedOverLifetime(age.Progress()) + UnitOrUp(toMagnet) * pull;
        particle->SetPosition(particle->Position() + step);
        particle->SetRotation(particle->Rotation() + std::abs(AngleOf({step.y, step.x})));
    }

    particlePool.Release(icon);
    const int earlier = flight->arrivals++;
    flight->arrivals == totalEmission ? Call(burst.onDone) : Call(burst.onTime, earlier);
}

void ExplosiveObjectsEffect::StopAll() {
    StopAllTasks();
    for (Image* icon : GetObject()->GetAll<Image>()) particlePool.Release(icon);
}

}  // namespace gw
