#pragma once

#include "platform/engine/scene/component.hpp"

namespace gw {

class HuntedZombieControl;

/// The simulated opponent. It haggles over the stake, and then fires from where its object stands.
class ZombieHuntCompetitorControl : public Singleton<ZombieHuntCompetitorControl> {
public:
    /// The highest bet option that it can afford in this match.
    int rewardMax = 0;

protected:
    void OnCreate() override;

private:
    void OnInitGame();
    void Halt();

    /// Replaces the pending bet move.
    void Decide(Action move);
    void Propose();
    void Answer(int order);

    Task RepeatShoot();
    Task Shoot(Handle<HuntedZombieControl> zombie);
    Task FireBullet(Vec2 target);

    Handle<Object> bullet;
    TaskHandle betCorou;
    /// It has made a proposal of its own, and will now accept any.
    bool isBet = false;
};

}  // namespace gw
