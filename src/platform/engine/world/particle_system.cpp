/*
 * Emits, moves and draws copies of a picture. A play sets up the burst and the timer, and each
 * update then moves the particles that are out before it adds new ones, so a new one starts at age
 * 0 where it was made. Size and colour are not stored but worked out from age over life when they
 * are needed. Updates rest once the emitting has ended and the last particle is gone, and the next
 * play wakes them.
 */
#include "platform/engine/world/particle_system.hpp"

#include "platform/engine/layout/attributes.hpp"
#include "platform/engine/random.hpp"

namespace gw {
namespace {

constexpr std::size_t maxParticles = 1000;
/// Keeps rounding from holding a particle back for a frame.
constexpr float owedTolerance = 0.001f;

float Between(Vec2 range) {
    return Random::Range(range.x, range.y);
}

/// From 0 up to 1 over `length`, and 1 from there on.
float Ramp(float distance, float length) {
    // A length of 0 takes the first branch for distances from 0 up, so nothing is divided by 0.
    return distance >= length ? 1 : distance / length;
}

}  // namespace

void ParticleSystem::Play() {
    WakeUpdates();
    emitting = true;
    // The burst is owed like any other particle and leaves in the next update in which time
    // passes. Setting it, not adding, drops what an earlier play still owed.
    owed = static_cast<float>(burst);
    timer = FrameTimer(duration, clock);
}

void ParticleSystem::Stop() {
    emitting = false;
}

void ParticleSystem::PlayAll(const Object* group) {
    for (ParticleSystem* system : group->GetAll<ParticleSystem>()) system->Play();
}

void ParticleSystem::StopAll(const Object* group) {
    for (ParticleSystem* system : group->GetAll<ParticleSystem>()) system->Stop();
}

void ParticleSystem::Configure(const Attributes& attributes) {
    PictureVisual::Configure(attributes);
    attributes.Read("burst", burst);
    attributes.Read("rate", rate);
    attributes.Read("duration", duration);
    attributes.Read("autoplay", autoplay);
    attributes.Read("clock", clock, {{"real", Clock::Real}, {"game", Clock::Game}});
    // Ages are divided by the life, so neither end of its range may be 0 or less.
    if (attributes.Read("life", life) && std::min(life.x, life.y) <= 0) attributes.Reject("life");
    attributes.Read("speed", speed);
    attributes.Read("particle-size", width);
    attributes.Read("angle", angle);
    attributes.Read("spin", spin);
    attributes.Read("gravity", gravity);
    attributes.Read("drag", drag);
    attributes.Read("end-scale", endScale);
    attributes.Read("end-color", endColor);
    attributes.Read("fade-in", fadeIn);
    attributes.Read("fade-out", fadeOut);
}

void ParticleSystem::OnEnable() {
    if (autoplay) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Clear() {
    if (!particles.empty()) GetObject()->NoteChange();
    particles.clear();
}

void ParticleSystem::OnUpdate() {
    // Nothing but a play puts particles out again.
    if (!IsPlaying()) return RestUpdates();
    const float seconds = Time::Delta(clock);
    // While the clock stands still, nothing moves and no change is noted.
    if (seconds <= 0) return;
    GetObject()->NoteChange();
    Move(seconds);
    if (emitting) Emit(seconds);
}

void ParticleSystem::Move(float seconds) {
    // Exponential decay loses the same speed over a second however it is cut into frames: a drag
    // of 1 keeps about 0.37 of it.
    const float keptSpeed = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed + gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::Emit(float seconds) {
    // At a rate of 30 and a step of 0.05 seconds, 1.5 are owed: one leaves and 0.5 is carried
    // over. If the tolerance lets one go at 0.9995, -0.0005 is carried, so the rate gains nothing
    // in the long run.
    owed += rate * seconds;
    const float due = std::floor(owed + owedTolerance);
    owed -= due;
    const Rect area = GetObject()->LocalRect();
    // What is due has already been taken off `owed`, so particles that find the system full are
    // dropped, not put off.
    for (int i = SaturateToInt(due); i > 0 && particles.size() < maxParticles; --i) {
        particles.push_back(MakeParticle(area));
    }
    timer.Advance();
    // Without a rate there is nothing to wait for after the burst, so the emitting ends in its
    // first update.
    if (rate <= 0 || (duration > 0 && timer.IsDone())) Stop();
}

ParticleSystem::Particle ParticleSystem::MakeParticle(const Rect& area) const {
    const Vec2 heading = Direction(Between(angle));
    // Only particles that can spin start at a random turn; the others stay upright.
    const bool spins = spin != Vec2{0, 0};
    return {.position = {Random::Range(area.min.x, area.max.x), Random::Range(area.min.y, area.max.y)},
            .velocity = heading * Between(speed),
            .width = Between(width),
            .rotation = spins ? Between({0, 360}) : 0,
            .spin = Between(spin),
            .life = Between(life)};
}

Color ParticleSystem::ColorAt(float progress) const {
    const Color tint = GetColor() * Color::Lerp({}, endColor, progress);
    // With a fade-in of 0.1 and a fade-out of 0.4, the alpha is halved at progress 0.05 and again
    // at 0.8, where 0.2 of the life is left.
    return tint.WithAlpha(tint.a * Ramp(progress, fadeIn) * Ramp(1 - progress, fadeOut));
}

Rect ParticleSystem::UnitWide() const {
    // Both axes are divided by the width, which keeps the proportions: a picture of 200 by 100
    // that is opaque throughout reaches from (-0.5, -0.25) to (0.5, 0.25).
    const Vec2 middle = GetPicture()->size / 2.0f;
    return {(GetPicture()->opaque.min - middle) / GetPicture()->size.x,
            (GetPicture()->opaque.max - middle) / GetPicture()->size.x};
}

float ParticleSystem::ScaleOf(const Particle& particle) const {
    return particle.width * std::lerp(1.0f, endScale, particle.age / particle.life);
}

std::optional<Rect> ParticleSystem::DrawnBounds(const Rect&) const {
    if (!GetPicture()) return drawsNothing;
    const Rect unitWide = UnitWide();
    // The distance to the farthest corner: a square of twice that around the particle holds it at
    // any rotation.
    const float reach = glm::length(glm::max(glm::abs(unitWide.min), glm::abs(unitWide.max)));
    Rect bounds = drawsNothing;
    for (const Particle& particle : particles) {
        // A negative `endScale` can make the scale negative, and the bounds need its magnitude.
        bounds = Joined(bounds, Rect::Around(particle.position, Vec2(2 * reach * std::abs(ScaleOf(particle)))));
    }
    return bounds;
}

void ParticleSystem::Draw(device::DrawList& list, const Placement& placement) {
    if (!GetPicture()) return;
    const Rect unitWide = UnitWide();
    Placement placed = placement;
    for (const Particle& particle : particles) {
        // The particle's own transform is applied first and the object's after it, so particles
        // that are out move along with the object.
        placed.toScreen =
            placement.toScreen * Affine::From(particle.position, particle.rotation, Vec2(ScaleOf(particle)));
        placed.AddQuad(list, unitWide, GetPicture()->texture, GetPicture()->uv, ColorAt(particle.age / particle.life),
                       GetBlend());
    }
}

}  // namespace gw
