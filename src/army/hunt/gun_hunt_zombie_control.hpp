#pragma once

#include <vector>

#include "platform/engine/input/pointer.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class Collider;
class HuntedZombieControl;
class Image;

/// The player's rifle. Holding its button looks through the scope, dragging aims, and letting go fires.
class GunHuntZombieControl : public Component {
public:
    /// Interface units of drag to a world unit of aim.
    static constexpr float dragPerUnit = 50;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void InitGameDefault();
    void StartGame();
    /// Takes the rifle out of the player's hands, even in the middle of aiming.
    void Lock();

    void Focus();
    void Aim(const PointerEvent& event);
    void UnFocus();
    void Release();

    Task Fire();
    void OnShotZombie(Collider* part);
    Task NextBullet();
    void ChangeBulletNumber(int amount);
    void TurnTheFocusBtnOn();

    Handle<Object> sights;
    Handle<Object> gun;
    Handle<Object> centerPoint;
    Handle<Object> focusCenterPoint;
    Handle<Object> turnOnFocusBtn;
    Handle<Object> bulletTrans;
    Handle<Object> chargeBulletObj;
    Handle<Image> chargeBulletImage;
    Handle<Collider> gunPointColli;
    Handle<Object> checkPoint;

    int bulletAmount = 0;
    bool isFocusing = false;
    Vec2 startCameraPos{0, 0};
    /// Those that the shot under way has touched.
    std::vector<const HuntedZombieControl*> touched;
};

}  // namespace gw
