#pragma once

#include "core/number/number.hpp"
#include "platform/engine/event.hpp"

namespace gw {

/// The lifetime records, in their stored order.
enum class RecordType { command, constructions, factoryUpgrades, tankUpgrades, resources, luck, zombies };

/// Turns the player's totals into record ranks, which only ever rise. The callers keep the totals in
/// `MissionDataManager::recordData`: they add to them first, and pass the new one.
namespace RecordManager {

/// With the record's order. Progress is announced after every update, whether or not the rank rose.
inline Event<int> OnChangeRecordRank;
inline Event<int> OnChangeProgress;

/// `level` is the main building's, from 0.
void UpdateCommandRecord(int level);
void UpdateConstructionRecord(int factoryNumber, int minTier);
void UpdateUpgradeFactoryRecord(int upgradeTimes);
void UpdateUpgradeTankRecord(int upgradeTimes);
void UpdateResourceRecord(const Number& resource);
void UpdateLuckyPersonRecord(int winTimes);
/// `typeZombie` is the difficulty: 0 normal, 1 hard, 2 hell.
void UpdateKillZombieRecord(int levelZombie, int typeZombie);

// The rank that a value is worth by itself, from -1 to 7.

/// For the four records that are a plain count.
int GetRankByCount(RecordType record, int value);
int GetRankConstructionRecord(int factoryNumber, int minTier);
int GetRankResourceRecord(const Number& resource);
int GetRankKillZombieRecord(int levelZombie, int typeZombie);

}  // namespace RecordManager
}  // namespace gw
