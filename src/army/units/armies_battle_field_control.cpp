/*
 * Runs a soldier or tank from its summoning to its removal. SetupArmy takes the stats and starts
 * Summon, which shows the unit, marks it ready and starts Fight. Fight looks for a zombie in range
 * and, for each one found, starts Attack as the current animation and waits one attack interval.
 * Attack calls Shoot on one frame of its pictures, and Shoot hands the bullet to
 * ArmiesBattleFieldManager. The two subclasses supply the pictures, the directions and the answer
 * to a tap.
 */
#include "army/units/armies_battle_field_control.hpp"

#include <algorithm>
#include <array>
#include <span>

#include <fmt/format.h>

#include "army/battle/battle_animation.hpp"
#include "army/battle/battle_field_control.hpp"
#include "army/battle/combat_rules.hpp"
#include "army/hud/profile_board.hpp"
#include "army/roster/battle_data_manager.hpp"
#include "army/units/bullet_control.hpp"
#include "army/units/soldier_battle_field_manager.hpp"
#include "army/zombies/zombie_battle_field_manager.hpp"
#include "core/media/music_manager.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "platform/engine/render/sprite.hpp"
#include "ui/input/click_2d_item.hpp"

namespace gw {
namespace {

constexpr float appearSeconds = 0.5f;
constexpr int restDirection = 1;
constexpr int shootFrame = 1;

/// The angles at which each direction gives way to the next.
constexpr std::array soliderTurns{22.5f, 67.5f};
constexpr std::array tankTurns{11.0f, 33.5f, 56.0f, 78.5f};

// Indexed by soldier id, so the order matters and a new kind needs its sound at its own position.
constexpr std::array<std::string_view, soliderKindCount> shotSounds{
    "shot_soldier1",           "shot_soldier2",         "shot_soldier2",
    "battle_shot_gatling",     "battle_shot_munroe_01", "battle_shot_m_rocket_01",
    "battle_shot_nitrogen_01", "battle_shot_munroe_01", "battle_shot_plazma_01"};

// Counts the turns at or below the angle, so they must be in ascending order. For a soldier 0
// gives direction 0, 22.5 gives 1 and 90 gives 2.
int DirectionAt(float angle, std::span<const float> turns) {
    return static_cast<int>(std::ranges::upper_bound(turns, angle) - turns.begin());
}

}  // namespace

void ArmiesBattleFieldControl::OnCreate() {
    body = Find<Sprite>("body");
    Find<Click2dItem>("")->OnClick.Subscribe(this, &ArmiesBattleFieldControl::OnClickBody);
}

void ArmiesBattleFieldControl::SetupArmy(int dataListOrder, int slot, Action onDone) {
    order = dataListOrder;
    slotInBattle = slot;
    stats = BattleDataManager::Instance->GetArmiesStats(order, TypeOfArmy());
    StartTask(Summon(std::move(onDone)));
}

void ArmiesBattleFieldControl::RemoveTheArmyOnBattleField() {
    isReady = false;
    StopAllTasks();
    // The fade runs as a tween on the body and is ended apart from the tasks.
    Tween::KillAll(body);
}

Task ArmiesBattleFieldControl::Summon(Action onDone) {
    body->SetFlipX(false);
    body->SetAlpha(0);
    TweenManager::TweenChangeAlpha(body, 1, appearSeconds);
    PlayAnimation(BattleAnimation::Loop(body, GetListSprite(State::idle, restDirection)));
    co_await BattleAnimation::Flash(Find<Sprite>("summon"), LoadFrames("combat/summon"));
    // Set only after the summoning effect has played. Until then a tap cannot merge the soldier.
    isReady = true;
    StartTask(Fight());
    Call(onDone);
}

Task ArmiesBattleFieldControl::Fight() {
    for (;;) {
        if (ZombieBattleFieldControl* zombie = ZombieInRange()) {
            // Not awaited, because Attack goes on into the idle loop. The interval is timed here,
            // from the start of the attack.
            PlayAnimation(Attack(zombie->AsTarget()));
            co_await Seconds(ConvertASToAT(stats.attackSpeed));
        } else {
            // Without this wait the loop would spin inside a single frame while no zombie is in
            // range.
            co_await NextFrame(Clock::Game);
        }
    }
}

ZombieBattleFieldControl* ArmiesBattleFieldControl::ZombieInRange() const {
    // Between battles there is no target, so Fight keeps running but holds its fire.
    if (!BattleFieldControl::isGameRunning) return nullptr;
    const Vec2 here = GetObject()->WorldPosition();
    ZombieBattleFieldControl* nearest = ZombieBattleFieldManager::Instance->NearestZombie(here);
    // Testing the nearest zombie is enough: if it is out of range, so are the others.
    return nearest && glm::distance(here, nearest->Position()) <= stats.attackRange ? nearest : nullptr;
}

Task ArmiesBattleFieldControl::Attack(ZombieTarget target) {
    const Vec2 aim = target.zombie->Position() - GetObject()->WorldPosition();
    // Taking the absolute x folds the left side onto the right. An aim 45 degrees off straight up,
    // to either side, gives direction 1 for a soldier and 2 for a tank, and an aim below the
    // horizontal gives the last direction.
    const int direction = GetAttackDir(std::abs(90 - AngleOf({std::abs(aim.x), aim.y})));
    // The pictures aim only upward and to the right.
    body->SetFlipX(aim.x < 0 && direction > 0);
    PlayShotSound();
    const BattleAnimation::OnFrame fire = [this, target](int frame) {
        if (frame == shootFrame) Shoot(target);
    };
    const float attackTime = ConvertASToAT(stats.attackSpeed);
    co_await BattleAnimation::Attack(body, GetListSprite(State::attack, direction), attackTime, fire);
    // Reached if no newer attack has replaced this task. The unit goes on facing where it last
    // aimed.
    co_await BattleAnimation::Loop(body, GetListSprite(State::idle, direction));
}

void ArmiesBattleFieldControl::Shoot(ZombieTarget target) const {
    const ZombieBattleFieldControl* zombie = target.Get();
    // The zombie may be gone by the time the shooting frame comes, and then no bullet leaves.
    if (!zombie) return;
    const Weapon& weapon = Weapon::Of(TypeOfArmy(), stats.id);
    // The muzzle is marked on the unflipped picture, so its x changes sign with the flip: (0.5, 1)
    // becomes (-0.5, 1).
    const Vec2 muzzle = body->GetPicture().Point("muzzle") * Vec2{body->IsFlippedX() ? -1 : 1, 1};
    ArmiesBattleFieldManager::Instance->AttackZombie(
        {.weapon = weapon,
         .damage = RollDamage(stats),
         .bulletSpeed = stats.bulletSpeed,
         .from = body->GetObject()->ToWorld().Point(muzzle),
         .to = weapon.flight == Weapon::Flight::lobbed ? zombie->Position() : zombie->Chest(),
         .ground = zombie->Position(),
         .target = target});
}

void ArmiesBattleFieldControl::PlayAnimation(Task next) {
    // The old animation must end first, or two tasks would set pictures on the same body.
    animation.Stop();
    animation = StartTask(std::move(next));
}

Frames SoliderBattleFieldControl::GetListSprite(State state, int direction) const {
    return LoadFrames(fmt::format("soldiers/{}/{}_{}", Id(), state == State::idle ? "idle" : "attack", direction));
}

int SoliderBattleFieldControl::GetAttackDir(float deltaAngle) const {
    return DirectionAt(deltaAngle, soliderTurns);
}

void SoliderBattleFieldControl::PlayShotSound() const {
    MusicManager::PlaySound(shotSounds.at(Id()), {.ignoreIfPlaying = true});
}

void SoliderBattleFieldControl::OnClickBody() {
    SoldierBattleFieldManager& field = *SoldierBattleFieldManager::Instance;
    // A soldier that is still being summoned, or that cannot be upgraded, shows its profile
    // instead.
    if (IsReady() && field.IsUpgradeable(Id())) return field.UpgradeSolider(this, true);
    ProfileBoard::Instance->ViewSoliderProfile(*this);
}

Frames HeavyTankBattleFieldControl::GetListSprite(State state, int direction) const {
    const Frames& attack = LoadFrames(fmt::format("tanks/{}/attack_{}", Id(), direction));
    // Tanks have no idle pictures of their own. The first attack frame serves, so each direction
    // needs at least one.
    return state == State::idle ? Frames{attack.front()} : attack;
}

int HeavyTankBattleFieldControl::GetAttackDir(float deltaAngle) const {
    return DirectionAt(deltaAngle, tankTurns);
}

void HeavyTankBattleFieldControl::OnClickBody() {
    ProfileBoard::Instance->ViewHeavyTankProfile(*this);
}

}  // namespace gw
