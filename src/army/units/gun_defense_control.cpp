/*
 * Runs the defence gun through opening, firing and closing. SetupGunDefense starts Open, which
 * clears the view, raises the gun and repeats Fire while bullets remain. Each Shoot lowers the
 * count through SetTotalBullet. The event for the last bullet and the end of the battle both lead
 * to SetOffGun, which stops the tasks and starts Close. The isOpen flag keeps either change from
 * starting twice in a row.
 */
#include "army/units/gun_defense_control.hpp"

#include <utility>

#include "army/battle/battle_animation.hpp"
#include "army/battle/battle_field_control.hpp"
#include "army/battle/battle_plan.hpp"
#include "army/units/bullet_control.hpp"
#include "backend/game_data/cloud_common_data.hpp"
#include "core/media/music_manager.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "platform/engine/canvas/image.hpp"
#include "ui/camera/camera_controller.hpp"

namespace gw {
namespace {

constexpr float stepSeconds = 1;
constexpr float doorOpenX = 1868;
constexpr float gunLoweredY = -100;
constexpr float cartridgeFps = 24;
constexpr float shakeStrength = 20;
constexpr int shakeVibrato = 50;
constexpr float shakeRandomness = 180;
/// A bullet leaves on every other frame of the muzzle's blast.
constexpr int framesPerBullet = 2;

}  // namespace

void GunDefenseControl::OnCreate() {
    defensePanel = Find("defensePanel");
    door = Find("door");
    gun = Find("gun");
    cover = Find("cover");
    crosshair = Find("crosshair");
    crosshair->SetPosition(BattlePlan::Get().gun.crosshair);
    stats = GameData().gunStats;
    // Filled here and not in Open, so a gun that is opened again goes on with the bullets it had
    // left.
    totalBullet = stats.totalBullet;
    BattleFieldControl::OnEndGame.Subscribe(this, &GunDefenseControl::SetOffGun);
    OnRunOutOfBullet.Subscribe(this, &GunDefenseControl::SetOffGun);
}

void GunDefenseControl::SetTotalBullet(int value) {
    if (value == 0) OnRunOutOfBullet.Raise();
    totalBullet = value;
}

void GunDefenseControl::SetupGunDefense() {
    // The battle is tested first, so a refused call leaves isOpen unset. A call while the gun is
    // open changes nothing.
    if (BattleFieldControl::isGameRunning && !std::exchange(isOpen, true)) StartTask(Open());
}

Task GunDefenseControl::Open() {
    // Lowered before the panel appears, so that the gun is not seen in its raised place.
    gun->SetPositionY(gunLoweredY);
    defensePanel->SetActive(true);
    // Each step waits for the one before, so the first bullet comes about three seconds after the
    // call.
    co_await TweenManager::TweenOpacity(cover, 0, stepSeconds, Clock::Game);
    co_await TweenManager::TweenMoveAnchorTimeX(door, doorOpenX, stepSeconds, Clock::Game);
    CameraController::ZoomCameraSize(CameraController::CamZoomMin());
    co_await TweenManager::TweenMoveAnchorTimeY(gun, 0, stepSeconds, Clock::Game);
    crosshair->SetActive(true);

    // The last shot closes the gun; only a gun without bullets gets here.
    while (totalBullet > 0) co_await Fire();
    OnRunOutOfBullet.Raise();
}

Task GunDefenseControl::Fire() {
    const float attackTime = ConvertASToAT(stats.attackSpeed);
    const TaskHandle barrel =
        StartTask(BattleAnimation::Loop(Find<Image>("gunBarrel"), LoadFrames("guns/defence/barrel")));
    const TaskHandle magazine =
        StartTask(BattleAnimation::Loop(Find<Image>("gunMagazine"), LoadFrames("guns/defence/magazine")));
    StartTask(BattleAnimation::Flash(Find<Image>("bulletEffect"), LoadFrames("sights/cartridges"), cartridgeFps));
    Object* mount = Find("gunMount");
    // A shake that is cut short may leave the mount off its place. Ending it and resetting the
    // position keeps the offsets from adding up.
    Tween::KillAll(mount);
    mount->SetPosition({0, 0});
    TweenManager::Shake(mount, attackTime, shakeStrength, shakeVibrato, shakeRandomness, false, Clock::Game);

    const Frames& blast = LoadFrames("sights/blast");
    const BattleAnimation::OnFrame fire = [this](int frame) {
        // A blast of 10 frames fires 5 bullets. The count is tested each time because the bullets
        // can run out in the middle of a blast.
        if (frame % framesPerBullet == 0 && totalBullet > 0) Shoot();
    };
    // The frame rate is chosen so that the blast lasts one attack interval: 10 frames in 0.5
    // seconds play at 20 a second.
    co_await BattleAnimation::Flash(Find<Image>("gunExplore"), blast, static_cast<float>(blast.size()) / attackTime,
                                    fire);
    barrel.Stop();
    magazine.Stop();
}

void GunDefenseControl::Shoot() {
    MusicManager::PlaySound("battle_shot_gatling", {.ignoreIfPlaying = true});
    // For the last bullet this call already closes the gun. The bullet still flies, because its
    // task belongs to ArmiesBattleFieldManager and not to the gun.
    SetTotalBullet(totalBullet - 1);
    ArmiesBattleFieldManager::Instance->AttackZombie({.weapon = Weapon::OfDefenseGun(),
                                                      .damage = stats.damage,
                                                      .bulletSpeed = stats.bulletSpeed,
                                                      .from = Find("gunExplore")->WorldPosition(),
                                                      .to = crosshair->Position(),
                                                      .ground = crosshair->Position()});
}

void GunDefenseControl::SetOffGun() {
    // Both events can come for one opening, the bullets running out and then the battle ending.
    // The second finds the flag cleared and does nothing.
    if (!std::exchange(isOpen, false)) return;
    // Must come before Close is started, or it would stop that too. The tweens are ended as well,
    // so that an unfinished opening does not pull the door or gun against the closing.
    StopAllTasks();
    Tween::KillAll(door);
    Tween::KillAll(gun);
    for (Object* part : {crosshair.Get(), Find("gunExplore"), Find("bulletEffect")}) part->SetActive(false);
    StartTask(Close());
}

Task GunDefenseControl::Close() {
    // The reverse of the opening: the gun sinks out of sight before the door slides back to 0.
    co_await TweenManager::TweenMoveAnchorTimeY(gun, gunLoweredY, stepSeconds, Clock::Game);
    co_await TweenManager::TweenMoveAnchorTimeX(door, 0, stepSeconds, Clock::Game);
    BattleFieldControl::FrameBattle();
    defensePanel->SetActive(false);
}

}  // namespace gw
