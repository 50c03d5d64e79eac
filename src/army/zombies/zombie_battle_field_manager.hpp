#pragma once

#include <vector>

#include "army/stats/round_data.hpp"
#include "army/zombies/zombie_battle_field_control.hpp"
#include "core/time/clock_manager.hpp"
#include "platform/engine/scene/pool.hpp"

namespace gw {

/// Sends a round's waves and its boss onto the field, and counts them down to the victory.
class ZombieBattleFieldManager : public Singleton<ZombieBattleFieldManager> {
public:
    /// Those alive, in the order of spawning.
    std::vector<Handle<ZombieBattleFieldControl>> listZombies;
    /// Those not yet killed, whether they have come or not.
    int zombieAmount = 0;

    void StartRound(const RoundData& round);
    ZombieBattleFieldControl* SpawnZombie(const BasicDataZombie& zombieData);
    /// Null when none is alive. Of two equally near, the older.
    ZombieBattleFieldControl* NearestZombie(Vec2 point) const;

    void CountKill(ZombieBattleFieldControl* zombie);
    /// Takes a corpse back for reuse.
    void Release(ZombieBattleFieldControl* zombie) { pool.Release(zombie); }

private:
    Task SpawnWave(TurnData wave);
    void ShowAmount() const;

    Pool<ZombieBattleFieldControl> pool{"battle/zombie"};
    ClockManager bossClock{this};
    int totalAmount = 0;
};

}  // namespace gw
