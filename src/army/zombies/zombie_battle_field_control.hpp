#pragma once

#include <string_view>

#include "army/stats/zombie_stats.hpp"
#include "platform/engine/render/picture.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class Collider;
class Sprite;
class ZombieBattleFieldControl;
class ZombieBattleFieldGeneral;

/// One spawn of a zombie. Zombies are pooled, so a handle alone would go on to mean its successor.
struct ZombieTarget {
    Handle<ZombieBattleFieldControl> zombie;
    int life = 0;

    /// Null once that spawn has died.
    ZombieBattleFieldControl* Get() const;
};

/// Walks up to the wall, or to its throwing distance from it, and batters it until one of the two is finished.
class ZombieBattleFieldControl : public Component {
public:
    /// Puts it into play where it stands.
    void SetupZombie(const BasicDataZombie& dataZombie, int levelOfDifficult);
    void BeAttacked(int damage);

    const BasicDataZombie& Data() const { return data; }
    /// As it was spawned: `hp` is the total.
    const BaseZombiesStats& Stats() const { return stats; }
    int Hp() const { return hp; }
    bool IsOnMap() const { return hp > 0; }
    Vec2 Position() const { return GetObject()->Position(); }
    Vec2 Chest() const;
    ZombieTarget AsTarget() { return {this, life}; }

protected:
    void OnCreate() override;

private:
    const Frames& FramesOf(std::string_view state) const;
    void PlayAnimation(Task next);
    Task RunZombie();
    Task HitWall();
    void DamageWall();
    void ShowThrow();
    Task Die();

    BasicDataZombie data;
    BaseZombiesStats stats;
    int hp = 0;
    int life = 0;
    TaskHandle animation;
    Handle<Sprite> body;
    Handle<Collider> collider;
    Handle<ZombieBattleFieldGeneral> general;
};

}  // namespace gw
