/*
 * Flies a bullet to its mark and deals its damage. Launch takes a BulletControl from the pool,
 * waits for Run and gives it back; Run moves the bullet and then plays the impact. Damage reaches
 * zombies in two ways: StrikeTarget hits the one remembered target, while a blast hits whatever
 * enters its collider. All steps read the same stored shot, so one bullet can serve only one shot
 * at a time.
 */
#include "army/units/bullet_control.hpp"

#include <array>

#include <fmt/format.h>

#include "army/battle/battle_animation.hpp"
#include "core/media/music_manager.hpp"
#include "core/toolbox/master.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "platform/engine/render/sprite.hpp"
#include "platform/engine/world/collider.hpp"

namespace gw {
namespace {

constexpr float flightFps = 36;
/// Larger than life, to stand out against the ground.
constexpr float bulletScale = 1.4f;
constexpr float forceJumpBullet = 2.5f;
constexpr float timeFadeHole = 1.5f;
/// The frame on which an effect strikes its one target.
constexpr int frameDamage = 1;

struct Effect {
    float rangeDamage;
    std::string_view explosionSound;
};
// Indexed by a weapon's idEffect, which also names the folder of the explosion's frames.
constexpr std::array<Effect, 4> effects{{{1.2f, "battle_EnemyDeath_Predator_03"},
                                         {1.8f, "battle_EnemyDeath_Predator_03"},
                                         {1.4f, "battle_hit_ggrocket_01"},
                                         {1.5f, "battle_hit_ggrocket_03"}}};

}  // namespace

void BulletControl::OnCreate() {
    bullet = Find<Sprite>("bullet");
    effect = Find<Sprite>("effect");
    blast = Find<Collider>("effect");
    hole = Find<Sprite>("hole");
    blast->OnEnter.Subscribe(this, &BulletControl::OnTouchEnemies);
}

Task BulletControl::Run(Shot fired) {
    shot = fired;
    // The whole object stands where the blast goes off, and the bullet's positions in MoveBullet
    // are relative to that point.
    GetObject()->SetPosition(shot.ground);
    co_await MoveBullet();
    co_await AttackTarget();
}

Task BulletControl::MoveBullet() {
    const Frames& frames = LoadFrames(fmt::format("combat/bullet/{}", shot.weapon.idBullet));
    const TaskHandle flicker = StartTask(BattleAnimation::Loop(bullet, frames, flightFps));
    const float height = shot.weapon.flight == Weapon::Flight::lobbed ? forceJumpBullet : 0;
    const Vec2 way = shot.to - shot.from;
    Object* object = bullet->GetObject();
    object->SetActive(true);

    // Distance over speed gives the flight time: 6 units at a speed of 12 take half a second.
    FrameTimer timer(glm::length(way) / static_cast<float>(shot.bulletSpeed), Clock::Game);
    for (; !timer.IsDone(); timer.Advance()) {
        const float t = timer.Progress();
        // The last term is a parabola that is 0 at both ends and equals height at t = 0.5, so a
        // lobbed bullet rises 2.5 above the straight line halfway. A height of 0 leaves the line
        // straight.
        object->SetPosition(shot.from - shot.ground + way * t + Vec2{0, 4 * height * t * (1 - t)});
        // Turns the bullet along the slope of its path, the derivative of the position above.
        // Flying straight up gives a rotation of 0.
        object->SetRotation(AngleOf(way + Vec2{0, 4 * height * (1 - 2 * t)}) - 90);
        object->SetScale(Vec2(shot.weapon.flight == Weapon::Flight::receding ? 2 - t : bulletScale));
        co_await NextFrame(Clock::Game);
    }
    flicker.Stop();
    object->SetActive(false);
}

Task BulletControl::AttackTarget() {
    switch (shot.weapon.impact) {
        case Weapon::Impact::single:
            StrikeTarget();
            break;
        case Weapon::Impact::effectOnTarget:
        case Weapon::Impact::areaEffect:
            co_await PlayEffect();
            break;
        case Weapon::Impact::explosion:
            MusicManager::PlaySound(effects.at(shot.weapon.idEffect).explosionSound, {.ignoreIfPlaying = true});
            // The fade of an earlier shot leaves the hole invisible on a reused bullet.
            hole->SetAlpha(1);
            co_await PlayEffect();
            // Awaited so that the bullet returns to the pool only once its hole has faded.
            co_await TweenManager::TweenChangeAlpha(hole, 0, timeFadeHole, Clock::Game);
            break;
    }
}

Task BulletControl::PlayEffect() {
    const bool isArea = shot.weapon.impact != Weapon::Impact::effectOnTarget;
    // Set for every shot, because a reused bullet keeps the state of its last weapon. With the
    // collider off, the frame callback below deals the damage.
    blast->SetEnabled(isArea);
    blast->SetRadius(effects.at(shot.weapon.idEffect).rangeDamage);
    effect->GetObject()->SetOrder(Master::OrderOnMap(shot.ground.y));
    const Frames& frames = LoadFrames(fmt::format("combat/explosion/{}", shot.weapon.idEffect));
    // The callback copies isArea because this method returns before the frames are played.
    return BattleAnimation::Flash(effect, frames, GameController::fPS, [this, isArea](int frame) {
        if (!isArea && frame == frameDamage) StrikeTarget();
    });
}

void BulletControl::StrikeTarget() const {
    // A target that has gone in the meantime is passed over.
    if (auto* zombie = shot.target.Get()) zombie->BeAttacked(shot.damage);
}

void BulletControl::OnTouchEnemies(const Collider* other) const {
    // Each enemy touched takes the full damage, however far it is from the centre.
    if (other->tag == "Enemies") other->GetObject()->GetAbove<ZombieBattleFieldControl>()->BeAttacked(shot.damage);
}

// The shot is taken by value, since this task runs on after AttackZombie has returned.
Task ArmiesBattleFieldManager::Launch(Shot shot) {
    BulletControl* bullet = bullets.Take(GetObject());
    co_await bullet->Run(shot);
    bullets.Release(bullet);
}

}  // namespace gw
