/*
 * Runs one zombie from its spawn to its release. InitZombie resets it and starts Wander, which
 * alternates a walk with an idle pause or with an attack on the wall it met. Shots come in through
 * OnHitHead and OnHitBody, and both pass through TakeHit, which lowers hitToDead and, at zero or
 * below, swaps the wandering for Die. Static events then report the shot, and the onGone callback
 * runs after the fall.
 */
#include "army/hunt/hunted_zombie_control.hpp"

#include <limits>

#include <fmt/format.h>

#include "army/zombies/zombie_battle_field_general.hpp"
#include "core/app/game_controller.hpp"
#include "core/media/music_manager.hpp"
#include "core/toolbox/master.hpp"
#include "core/toolbox/routines.hpp"
#include "platform/engine/canvas/image.hpp"
#include "platform/engine/render/sprite.hpp"
#include "platform/engine/world/collider.hpp"

namespace gw {
namespace {

// A head shot takes both points and shows 2 * 50 = 100 damage, while a body shot takes one and
// shows 50.
constexpr int fullHitPoints = 2;
constexpr int damagePerHitPoint = 50;
constexpr float walkVelocity = 0.2f;
constexpr Vec2 chest{0, 0.6f};
constexpr Vec2 crown{0, 1.5f};
constexpr int endlessly = std::numeric_limits<int>::max();
constexpr std::array zombieSound{"click_zombie_02", "click_zombie_03", "battle_EnemyDeath_Germes_07", "sfx_zombiehit",
                                 "sfx_zombieboom"};

}  // namespace

void HuntedZombieControl::OnCreate() {
    figure = Find("figure");
    bodySprite = Find<Sprite>("figure");
    head = Find<Collider>("head");
    body = Find<Collider>("body");
    general = Find<ZombieBattleFieldGeneral>("general");
    healBarBg = Find("healBar");
    healImage = Find<Image>("healBar/fill");
}

void HuntedZombieControl::InitZombie(int zombieKind, Action onGone) {
    kind = zombieKind;
    onZombieDead = std::move(onGone);
    heading = hunt::Heading::Numbered(Random::Range(0, 4));
    SetHitToDead(fullHitPoints);
    ShowHeal(false);
    general->Fit(chest, crown, 1);
    Master::SortOnMap(GetObject());
    StartTask(Wander());
}

void HuntedZombieControl::OnHitHead(bool isUser) {
    if (TakeHit(fullHitPoints)) OnShootHead.Raise(isUser);
}

void HuntedZombieControl::OnHitBody(bool isUser) {
    if (!TakeHit(1)) return;
    general->ShowBeAttack();
    // TakeHit has already lowered the points, so IsDead tells here whether this very shot killed
    // it.
    OnShootBody.Raise(isUser, IsDead());
}

bool HuntedZombieControl::TakeHit(int hitPoints) {
    MusicManager::PlaySound(Master::RandomInList(zombieSound));
    if (IsDead()) return false;
    general->ShowDamage(hitPoints * damagePerHitPoint);
    SetHitToDead(hitToDead - hitPoints);
    if (IsDead()) {
        // Must come before Die is started, or it would stop that task too. Without it, Wander
        // would go on moving and redrawing the falling zombie.
        StopAllTasks();
        StartTask(Die());
    }
    return true;
}

void HuntedZombieControl::SetHitToDead(int value) {
    hitToDead = value;
    healImage->SetFillAmount(static_cast<float>(value) / fullHitPoints);
}

void HuntedZombieControl::ShowHeal(bool show) {
    healBarBg->SetActive(show);
}

Task HuntedZombieControl::Wander() {
    heading = heading.RandomOther();
    for (;;) {
        std::optional<hunt::Heading> wall;
        co_await Walk(wall);
        if (wall) {
            heading = *wall;
            co_await Play("break_wall", Random::Range(2, 5));
        } else {
            co_await Play("idle", Random::Range(2, 4));
        }
        // After the wall at the top right it leaves toward the bottom left. After a free walk it
        // takes one of the other three headings.
        heading = wall ? heading.Opposite() : heading.RandomOther();
    }
}

Task HuntedZombieControl::Walk(std::optional<hunt::Heading>& wall) {
    // Runs beside the movement and has no end of its own in practice, so it is stopped below.
    const TaskHandle stride = StartTask(Play("walk", endlessly));
    Object* body = GetObject();
    // The goal is drawn once, and MoveTowards lands on it exactly, so the comparison can end the
    // walk. At 0.2 units a second, a way of 0.5 by 0.5 takes about 3.5 seconds.
    for (const Vec2 goal = body->Position() + heading.RandomStep(); body->Position() != goal && !wall;) {
        const Vec2 next = MoveTowards(body->Position(), goal, walkVelocity * Time::step);
        wall = hunt::WallInTheWay(body->Position(), next);
        // A step that meets a wall is not taken, so the zombie stays inside the pen.
        if (!wall) body->SetPosition(next);
        body->SetOrder(Master::OrderOnMap(body->Position().y));
        co_await NextFrame();
    }
    stride.Stop();
}

Task HuntedZombieControl::Die() {
    StartTask(general->ShowAnimDead());
    co_await Play("dead", 1);
    Call(onZombieDead);
}

Task HuntedZombieControl::Play(std::string_view state, int passes) {
    // The pictures face left. The colliders are mirrored with them.
    figure->SetScale({heading.right ? -1.0f : 1.0f, figure->Scale().y});
    const Frames& frames = LoadFrames(fmt::format("roamers/{}/{}_{}", kind, state, heading.top ? "up" : "down"));
    for (int pass = 0; pass < passes; ++pass)
        co_await Master::PlayAnimationFPS(bodySprite, frames, GameController::fPS);
}

}  // namespace gw
