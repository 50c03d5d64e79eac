/*
 * Starts all waves of a round and the boss clock at once, each with its own delay. Every zombie
 * comes in through `SpawnZombie` and is struck off by `CountKill` when it dies; its object returns
 * to the pool later, through `Release`. The round is won when `zombieAmount` reaches zero.
 */
#include "army/zombies/zombie_battle_field_manager.hpp"

#include <algorithm>

#include "army/battle/battle_field_control.hpp"
#include "army/battle/battle_plan.hpp"
#include "army/hud/battle_field_ui_manager.hpp"
#include "army/roster/battle_data_manager.hpp"
#include "core/media/music_manager.hpp"
#include "core/toolbox/random_no_repeat.hpp"

namespace gw {

void ZombieBattleFieldManager::StartRound(const RoundData& round) {
    // This has to equal the number that the waves and the boss will bring, as the victory depends
    // on counting down to exactly zero.
    zombieAmount = totalAmount = round.NumberZombie();
    ShowAmount();
    const auto tick = [](int seconds) { BattleFieldUIManager::Instance->UpdateBossStatusText(seconds); };
    // The boss is copied into the callback, which runs long after the reference to the round was
    // passed in.
    bossClock.StartClockDown(round.timeBoss, Clock::Game, tick, [this, boss = round.bossData] {
        MusicManager::PlaySound("warning");
        SpawnZombie(boss);
    });
    for (const TurnData& wave : round.listTurnData) StartTask(SpawnWave(wave));
}

// Takes the wave by value, because the task lives on after `StartRound` has returned.
Task ZombieBattleFieldManager::SpawnWave(TurnData wave) {
    std::vector<BasicDataZombie> zombies;
    // One entry for each zombie: 3 of one kind and 2 of another make a list of 5, from which the
    // bag draws in random order.
    for (const ZombieCount& entry : wave.listZombies) zombies.insert(zombies.end(), entry.amount, entry.zombieData);
    RandomNoRepeat<BasicDataZombie> bag(zombies);

    co_await Seconds(static_cast<float>(wave.timeStartTurn));
    for (std::size_t left = zombies.size(); left > 0; --left) {
        SpawnZombie(bag.Random());
        // Spreads the wave evenly: 5 zombies in 10 seconds come 2 seconds apart. An empty wave
        // does not enter the loop, so nothing is divided by zero.
        co_await Seconds(static_cast<float>(wave.duringTime) / static_cast<float>(zombies.size()));
    }
}

ZombieBattleFieldControl* ZombieBattleFieldManager::SpawnZombie(const BasicDataZombie& zombieData) {
    const BattlePlan::Segment& line = BattlePlan::Get().spawnLine;
    ZombieBattleFieldControl* zombie = pool.Take(GetObject());
    listZombies.emplace_back(zombie);
    // The place is set first, since `SetupZombie` starts the walk from wherever the zombie stands.
    zombie->GetObject()->SetPosition(line.At(Random::Range(line.minX, line.maxX)));
    zombie->SetupZombie(zombieData, BattleDataManager::Instance->levelOfDifficult);
    return zombie;
}

ZombieBattleFieldControl* ZombieBattleFieldManager::NearestZombie(Vec2 point) const {
    // `std::ranges::min` must not be given an empty range.
    if (listZombies.empty()) return nullptr;
    return std::ranges::min(listZombies, {},
                            [point](const auto& zombie) { return glm::distance(zombie->Position(), point); });
}

void ZombieBattleFieldManager::CountKill(ZombieBattleFieldControl* zombie) {
    std::erase(listZombies, zombie);
    --zombieAmount;
    ShowAmount();
    if (zombieAmount == 0) BattleFieldControl::EndGame(true);
}

void ZombieBattleFieldManager::ShowAmount() const {
    BattleFieldUIManager::Instance->UpdateZombieAmountText(zombieAmount, totalAmount);
}

}  // namespace gw
