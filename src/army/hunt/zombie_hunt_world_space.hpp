#pragma once

#include <vector>

#include "platform/engine/render/sprite.hpp"
#include "platform/engine/scene/pool.hpp"

namespace gw {

class HuntedZombieControl;

/// The hunt's pen, and what stands in it.
class ZombieHuntWorldSpace : public Singleton<ZombieHuntWorldSpace> {
public:
    /// Those that are still falling included.
    std::vector<HuntedZombieControl*> InPlay() const;
    std::vector<HuntedZombieControl*> Living() const;
    /// The dust that a miss kicks up.
    void PlaySmokeEffect(Vec2 position);

protected:
    void Configure(const Attributes& attributes) override;
    void OnCreate() override;

private:
    void InitZombie();
    Task Puff(Handle<Sprite> puff);

    /// Zombies appear within this distance of the middle, along each axis.
    Vec2 spawnReach{0, 0};
    Handle<Object> huntedZombieTrans;
    Pool<HuntedZombieControl> zombies{"hunt/zombie"};
    Pool<Sprite> puffs{"hunt/puff"};
};

}  // namespace gw
