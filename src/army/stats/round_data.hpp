#pragma once

#include <vector>

#include "army/stats/zombie_stats.hpp"
#include "economy/cards/reward_card.hpp"

namespace gw {

struct ZombieCount {
    static constexpr int maxAmount = 1000;

    int amount = 0;
    BasicDataZombie zombieData;

    static void Fields(auto& field) {
        field("amount", &ZombieCount::amount);
        field("zombieData", &ZombieCount::zombieData);
    }
    void Check() const { RequireInRange("amount", amount, 0, maxAmount); }
};

/// A wave.
struct TurnData {
    int timeStartTurn = 0;  ///< Seconds after the round starts.
    int duringTime = 0;     ///< Seconds over which its zombies arrive.
    std::vector<ZombieCount> listZombies;

    static void Fields(auto& field) {
        field("timeStartTurn", &TurnData::timeStartTurn);
        field("duringTime", &TurnData::duringTime);
        field("listZombies", &TurnData::listZombies);
    }
};

/// The battle of one zombie level.
struct RoundData {
    int roundNumber = 0;  ///< Stored only.
    int timeBoss = 0;     ///< Seconds after the round starts.
    BasicDataZombie bossData;
    std::vector<TurnData> listTurnData;
    std::vector<int> rewardRoundIds;  ///< Packages that hold a gold card and then a diamond card.
    int potionPerZombie = 0;
    int energy = 0;

    /// Every zombie of the round, with the boss.
    int NumberZombie() const;
    /// The gold, diamond, potion and experience cards for winning this round as `zombieLevel`, before difficulty.
    RewardCards Rewards(int zombieLevel) const;

    static void Fields(auto& field) {
        field("roundNumber", &RoundData::roundNumber);
        field("timeBoss", &RoundData::timeBoss);
        field("bossData", &RoundData::bossData);
        field("listTurnData", &RoundData::listTurnData);
        field("rewardRoundIds", &RoundData::rewardRoundIds);
        field("potionPerZombie", &RoundData::potionPerZombie);
        field("energy", &RoundData::energy);
    }
};

}  // namespace gw
