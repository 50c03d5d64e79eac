#pragma once

#include "army/units/weapon.hpp"
#include "army/zombies/zombie_battle_field_control.hpp"
#include "platform/engine/scene/pool.hpp"

namespace gw {

/// A bullet's errand. It flies to where its target was as it left, and does not follow.
struct Shot {
    Weapon weapon;
    int damage = 0;
    int bulletSpeed = 1;
    Vec2 from{0, 0};
    Vec2 to{0, 0};
    /// The ground under `to`, where a blast goes off.
    Vec2 ground{0, 0};
    /// A blast needs none.
    ZombieTarget target;
};

/// One bullet, from the muzzle to the fading of its crater.
class BulletControl : public Component {
public:
    Task Run(Shot fired);

protected:
    void OnCreate() override;

private:
    Task MoveBullet();
    Task AttackTarget();
    Task PlayEffect();
    void StrikeTarget() const;
    void OnTouchEnemies(const Collider* other) const;

    Shot shot;
    Handle<Sprite> bullet;
    Handle<Sprite> effect;
    Handle<Collider> blast;
    Handle<Sprite> hole;
};

/// Holds the bullets of a battle, which outlive those who fired them.
class ArmiesBattleFieldManager : public Singleton<ArmiesBattleFieldManager> {
public:
    void AttackZombie(const Shot& shot) { StartTask(Launch(shot)); }

private:
    Task Launch(Shot shot);

    Pool<BulletControl> bullets{"battle/bullet"};
};

}  // namespace gw
