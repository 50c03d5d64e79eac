/*
 * Runs one zombie from its spawn to its return to the pool. `SetupZombie` resets the state and
 * starts `RunZombie`, which walks and then strikes the wall in a loop; `BeAttacked` lowers `hp`
 * and, at zero, replaces that task with `Die`. `hp` above zero is what counts as being on the map.
 * Body animations go through `PlayAnimation`, so they run beside the main task and one takes over
 * from another.
 */
#include "army/zombies/zombie_battle_field_control.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "army/battle/battle_animation.hpp"
#include "army/battle/battle_plan.hpp"
#include "army/battle/combat_rules.hpp"
#include "army/battle/item_drop_manager.hpp"
#include "army/battle/wall_battle_field_control.hpp"
#include "army/hud/profile_board.hpp"
#include "army/zombies/zombie_battle_field_general.hpp"
#include "army/zombies/zombie_battle_field_manager.hpp"
#include "core/media/music_manager.hpp"
#include "core/toolbox/master.hpp"
#include "core/toolbox/routines.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "platform/engine/render/sprite.hpp"
#include "platform/engine/world/collider.hpp"
#include "ui/input/click_2d_item.hpp"

namespace gw {
namespace {

constexpr float largeScale = 1.5f;
constexpr float appearSeconds = 0.3f;
/// The move speed that covers one world unit a second.
constexpr float unitMoveSpeed = 15;
/// However far a zombie throws, it comes this close to the wall, where the front row can reach it.
constexpr int maxStandOff = 6;
constexpr int frameDamage = 3;
constexpr float throwSeconds = 0.3f;
constexpr float throwHeight = 0.8f;
constexpr std::array deathSounds{"sfx_zombieboom", "sfx_zombiehit",   "moving_group_zombie", "zombies10",
                                 "zombies11",      "click_zombie_02", "click_zombie_03"};

}  // namespace

ZombieBattleFieldControl* ZombieTarget::Get() const {
    // The object may be in use again for a later spawn, with `hp` above zero, so the life number
    // must match too: a target taken in life 3 yields null once the zombie is in life 4.
    return zombie && zombie->IsOnMap() && zombie->AsTarget().life == life ? zombie.Get() : nullptr;
}

void ZombieBattleFieldControl::OnCreate() {
    body = Find<Sprite>("body");
    collider = Find<Collider>("body");
    general = Find<ZombieBattleFieldGeneral>("general");
    Find<Click2dItem>("")->OnClick.Subscribe(this, [this] { ProfileBoard::Instance->ViewZombieProfile(*this); });
}

void ZombieBattleFieldControl::SetupZombie(const BasicDataZombie& dataZombie, int levelOfDifficult) {
    data = dataZombie;
    stats = BaseZombiesStats::Scaled(data, levelOfDifficult);
    hp = stats.hp;
    // Makes every `ZombieTarget` from an earlier spawn of this object stale.
    ++life;

    const float scale = data.zombieSize == ZombieSize::normal ? 1 : largeScale;
    body->GetObject()->SetScale(Vec2(scale));
    general->Fit(FramesOf("idle").front(), scale);
    // Undoes what `Die` left behind: a collider switched off and a body faded to nothing.
    collider->SetEnabled(true);
    body->SetAlpha(0);
    TweenManager::TweenChangeAlpha(body, 1, appearSeconds, Clock::Game);
    StartTask(RunZombie());
}

Vec2 ZombieBattleFieldControl::Chest() const {
    return general->Chest();
}

const Frames& ZombieBattleFieldControl::FramesOf(std::string_view state) const {
    return LoadFrames(fmt::format("zombies/{}/{}", data.id, state));
}

void ZombieBattleFieldControl::PlayAnimation(Task next) {
    // Two animations at once would both set the body's picture, so the running one ends first.
    animation.Stop();
    animation = StartTask(std::move(next));
}

Task ZombieBattleFieldControl::RunZombie() {
    const BattlePlan& plan = BattlePlan::Get();
    // The direction has length one, so the speed rests on `moveSpeed` alone: 30 gives 30 / 15 = 2
    // world units a second.
    const Vec2 velocity = glm::normalize(plan.walkTo - plan.walkFrom) * (stats.moveSpeed / unitMoveSpeed);
    // An attack range of 4 stops the zombie 4 units from the wall; a range of 10 is cut to 6.
    const auto standOff = static_cast<float>(std::min(stats.attackRange, maxStandOff));
    PlayAnimation(BattleAnimation::Loop(body, FramesOf("walk")));
    while (plan.wallLine.DistanceTo(Position()) > standOff) {
        GetObject()->SetPosition(GetObject()->Position() + velocity * Time::Delta());
        Master::SortOnMap(GetObject());
        co_await NextFrame(Clock::Game);
    }
    while (!WallBattleFieldControl::Instance->Health().IsBroken()) {
        PlayAnimation(HitWall());
        // The wait lasts as long as the attack that has just begun, so the next `HitWall` starts
        // as this one ends. The wall is tested again only between attacks.
        co_await Seconds(ConvertASToAT(stats.attackSpeed));
    }
    PlayAnimation(BattleAnimation::Loop(body, FramesOf("idle")));
}

Task ZombieBattleFieldControl::HitWall() {
    const BattleAnimation::OnFrame strike = [this](int frame) {
        if (frame == frameDamage) DamageWall();
    };
    co_await BattleAnimation::Attack(body, FramesOf("attack"), ConvertASToAT(stats.attackSpeed), strike);
    // Keeps the body moving after the attack until `PlayAnimation` puts something else in its
    // place.
    co_await BattleAnimation::Loop(body, FramesOf("idle"));
}

void ZombieBattleFieldControl::DamageWall() {
    // The throw is only for show: the wall takes its damage at once, whether or not a picture
    // exists for this zombie.
    if (stats.attackRange > 0) ShowThrow();
    WallBattleFieldControl::Instance->BeAttack(RollDamage(stats));
}

void ZombieBattleFieldControl::ShowThrow() {
    const std::string name = fmt::format("combat/thrown/{}", data.id);
    if (!Picture::Exists(name)) return;
    const BattlePlan& plan = BattlePlan::Get();
    // A point straight ahead in the direction of the walk, as far off as the wall is.
    const Vec2 onWall = Position() + glm::normalize(plan.walkTo - plan.walkFrom) * plan.wallLine.DistanceTo(Position());
    Object* thrown = Find("thrown");
    // All throws of this zombie share one object, so an earlier flight must end before it is sent
    // off again.
    Tween::KillAll(thrown);
    thrown->Get<Sprite>()->SetPicture(name);
    thrown->SetWorldPosition(Chest());
    thrown->SetActive(true);
    TweenManager::TweenJumpTime(thrown, onWall, throwHeight, 1, throwSeconds, Clock::Game).OnComplete([thrown] {
        thrown->SetActive(false);
    });
}

void ZombieBattleFieldControl::BeAttacked(int damage) {
    general->ShowBeAttack();
    general->ShowDamage(damage);
    // A bullet can still land on a zombie that is dying. It shows its hit, but must not go on to
    // start `Die` and count the kill a second time.
    if (!IsOnMap()) return;
    // Takes off no more than is left, so `hp` stops at exactly zero: with 5 left, a blow of 8
    // subtracts 5.
    hp -= std::min(hp, DamageToZombie(damage, stats.armor));
    if (IsOnMap()) return;
    // Ends the walk or the attacks, so that a dead zombie moves no further and strikes no more. It
    // has to come before `Die` starts, which would be stopped as well.
    StopAllTasks();
    StartTask(Die());
}

Task ZombieBattleFieldControl::Die() {
    collider->SetEnabled(false);
    // The kill counts at once, not after the fade, so the corpse is no longer among the targets
    // while it is still seen.
    ZombieBattleFieldManager::Instance->CountKill(this);
    MusicManager::PlaySound(Master::RandomInList(deathSounds), {.ignoreIfPlaying = true});
    ItemDropManager::PotionOnZombieDead(Position());
    PlayAnimation(BattleAnimation::Once(body, FramesOf("die")));
    co_await general->ShowAnimDead();
    co_await TweenManager::TweenChangeAlpha(body, 0, appearSeconds, Clock::Game);
    // Comes last, because from here on the object may be taken for another spawn.
    ZombieBattleFieldManager::Instance->Release(this);
}

}  // namespace gw
