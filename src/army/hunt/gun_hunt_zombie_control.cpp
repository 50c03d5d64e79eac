/*
 * Runs the rifle as a cycle: Focus zooms in, Aim moves the camera, and Release fires at the centre
 * of the view. Fire and NextBullet then run side by side, one opening a brief hit window and the
 * other bringing the button back after a pause or a reload. The hidden button is what prevents a
 * shot in between. Lock can break into the cycle at any point and puts everything back to rest.
 */
#include "army/hunt/gun_hunt_zombie_control.hpp"

#include <algorithm>

#include "army/hunt/hunted_zombie_control.hpp"
#include "army/hunt/zombie_hunt_scene_control.hpp"
#include "army/hunt/zombie_hunt_world_space.hpp"
#include "core/media/music_manager.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "platform/engine/canvas/image.hpp"
#include "platform/engine/input/touch_area.hpp"
#include "platform/engine/render/camera.hpp"
#include "platform/engine/world/collider.hpp"
#include "ui/camera/camera_controller.hpp"

namespace gw {
namespace {

// Serves both as the length of the fades and as the time the shot can hit.
constexpr float timeFocus = 0.1f;
constexpr float timePerShot = 0.3f;
constexpr int bulletAmountMax = 5;
constexpr float chargeBulletTime = 2;
constexpr float scopeZoomSpeed = 10;
constexpr float recoilHeight = 60;
constexpr float recoilSeconds = 0.04f;
constexpr float settleSeconds = 0.15f;

// Stops a running fade first, which would otherwise overwrite the value set here.
void SetOpacity(Object* object, float opacity) {
    Tween::KillAll(object);
    object->SetOpacity(opacity);
}

// Starts from the opposite end, so it suits only 0 and 1 as targets.
void Fade(Object* object, float to) {
    SetOpacity(object, 1 - to);
    TweenManager::TweenOpacity(object, to, timeFocus);
}

// Up and back takes 0.04 + 0.15 = 0.19 seconds, less than the 0.3 between shots, so the part is at
// rest before it is kicked again.
void Recoil(Object* part) {
    TweenManager::TweenMoveAnchorTimeY(part, recoilHeight, recoilSeconds).OnComplete([part] {
        TweenManager::TweenMoveAnchorTimeY(part, 0, settleSeconds);
    });
}

Vec2 ViewCenter() {
    return Camera::Instance->GetObject()->WorldPosition();
}

void ShowHealOf(const Collider* part, bool show) {
    if (auto* zombie = part->GetObject()->GetAbove<HuntedZombieControl>()) zombie->ShowHeal(show);
}

}  // namespace

void GunHuntZombieControl::OnCreate() {
    sights = Find("sights");
    gun = Find("gun");
    centerPoint = Find("centerPoint");
    focusCenterPoint = Find("scope");
    turnOnFocusBtn = Find("aimBtn");
    bulletTrans = Find("bullets");
    chargeBulletObj = Find("reloading");
    chargeBulletImage = Find<Image>("reloading/fill");
    gunPointColli = Find<Collider>("gunPoint");
    checkPoint = Find("checkPoint");

    TouchArea* trigger = turnOnFocusBtn->Get<TouchArea>();
    trigger->OnDown.Subscribe(this, &GunHuntZombieControl::Focus);
    trigger->OnDragMove.Subscribe(this, &GunHuntZombieControl::Aim);
    trigger->OnUp.Subscribe(this, &GunHuntZombieControl::Release);
    gunPointColli->OnEnter.Subscribe(this, &GunHuntZombieControl::OnShotZombie);
    // On every frame of a contact: leaving the head must not hide the bar while the body is still under the sight.
    checkPoint->Get<Collider>()->OnStay.Subscribe(this, [](Collider* part) { ShowHealOf(part, true); });
    checkPoint->Get<Collider>()->OnExit.Subscribe(this, [](Collider* part) { ShowHealOf(part, false); });
    ZombieHuntSceneControl::OnInitGame.Subscribe(this, &GunHuntZombieControl::InitGameDefault);
    ZombieHuntSceneControl::OnStartGame.Subscribe(this, &GunHuntZombieControl::StartGame);
    ZombieHuntSceneControl::OnEndGame.Subscribe(this, &GunHuntZombieControl::Lock);
}

void GunHuntZombieControl::OnUpdate() {
    // Keeps the sight's collider under the middle of the view, so the health bars follow where the
    // player looks.
    checkPoint->SetPosition(ViewCenter());
}

void GunHuntZombieControl::InitGameDefault() {
    Lock();
    CameraController::SetMapPosition({0, 0});
}

void GunHuntZombieControl::StartGame() {
    Fade(centerPoint, 1);
    bulletTrans->SetActive(true);
    ChangeBulletNumber(bulletAmountMax);
    TurnTheFocusBtnOn();
    CameraController::UnLockMoveCamera();
}

void GunHuntZombieControl::Lock() {
    // Has to come first: a waiting NextBullet would otherwise bring the button back after the
    // lock.
    StopAllTasks();
    UnFocus();
    // Fire may have been stopped inside its hit window, before it could switch the collider off
    // itself.
    gunPointColli->SetEnabled(false);
    SetOpacity(centerPoint, 0);
    bulletTrans->SetActive(false);
    // A reload that was cut short leaves its display on.
    chargeBulletObj->SetActive(false);
    CameraController::LockMoveCamera();
}

void GunHuntZombieControl::Focus() {
    isFocusing = true;
    Fade(sights, 0);
    Fade(focusCenterPoint, 1);
    CameraController::ZoomCameraSize(CameraController::CamZoomMin(), scopeZoomSpeed);
    startCameraPos = ViewCenter();
}

// Measures the whole drag from the press, not from the last event, so no error adds up. A drag of
// 100 interface units moves the view by 2 world units.
void GunHuntZombieControl::Aim(const PointerEvent& event) {
    if (isFocusing)
        CameraController::SetMapPosition(startCameraPos + (event.position - event.pressPosition) / dragPerUnit);
}

void GunHuntZombieControl::UnFocus() {
    isFocusing = false;
    SetOpacity(sights, 1);
    SetOpacity(focusCenterPoint, 0);
    // Stays hidden until TurnTheFocusBtnOn, so no new aim can begin while the next bullet is being
    // readied.
    turnOnFocusBtn->SetActive(false);
    CameraController::ZoomCameraSize(CameraController::CamZoomMax(), scopeZoomSpeed);
}

void GunHuntZombieControl::Release() {
    // Lock may have ended the aim while the finger was still down. Letting go must not fire then.
    if (!isFocusing) return;
    MusicManager::PlaySound("ui_button_electricity");
    // Before the view widens, which may push it back from the edge of the field.
    gunPointColli->GetObject()->SetPosition(ViewCenter());
    UnFocus();
    StartTask(Fire());
    Recoil(gun);
    Recoil(centerPoint->Child(0));
    StartTask(NextBullet());
}

Task GunHuntZombieControl::Fire() {
    // Emptied before the collider is enabled, since its contacts fill the list.
    touched.clear();
    gunPointColli->SetEnabled(true);
    co_await RealSeconds(timeFocus);
    gunPointColli->SetEnabled(false);
    // Contacts that belong to no zombie are not listed, so they count as a miss and leave smoke
    // too.
    if (touched.empty()) ZombieHuntWorldSpace::Instance->PlaySmokeEffect(gunPointColli->GetObject()->Position());
}

void GunHuntZombieControl::OnShotZombie(Collider* part) {
    auto* zombie = part->GetObject()->GetAbove<HuntedZombieControl>();
    // Several colliders can lead to the same zombie, and one shot may hurt it only once.
    if (!zombie || std::ranges::count(touched, zombie) > 0) return;
    touched.push_back(zombie);
    // Tested by overlap instead of by the part that was entered, because the body may be reported
    // first when the head is hit as well.
    const bool isHeadShot = gunPointColli->WorldShape().Overlaps(zombie->head->WorldShape());
    isHeadShot ? zombie->OnHitHead(true) : zombie->OnHitBody(true);
}

// Of five bullets, the first four shots each wait 0.3 seconds. The fifth leaves none and starts
// the 2 second reload. Both waits outlast Fire's hit window of 0.1 seconds, so two shots don't
// share `touched`.
Task GunHuntZombieControl::NextBullet() {
    ChangeBulletNumber(bulletAmount - 1);
    if (bulletAmount > 0) {
        co_await RealSeconds(timePerShot);
    } else {
        chargeBulletObj->SetActive(true);
        // Lock stops the task, but a fill begun by it might still be running on the image.
        Tween::KillAll(chargeBulletImage);
        chargeBulletImage->SetFillAmount(0);
        co_await TweenManager::TweenFillImageTime(chargeBulletImage, 1, chargeBulletTime);
        chargeBulletObj->SetActive(false);
        ChangeBulletNumber(bulletAmountMax);
    }
    TurnTheFocusBtnOn();
}

void GunHuntZombieControl::ChangeBulletNumber(int amount) {
    bulletAmount = std::max(amount, 0);
    // With 3 bullets left, children 0 to 2 are shown and the rest hidden.
    for (int i = 0; i < bulletTrans->ChildCount(); ++i) bulletTrans->Child(i)->SetActive(i < bulletAmount);
}

void GunHuntZombieControl::TurnTheFocusBtnOn() {
    turnOnFocusBtn->SetActive(true);
    Fade(turnOnFocusBtn, 1);
}

}  // namespace gw
