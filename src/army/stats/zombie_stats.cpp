/*
 * Turns the game data's record of a zombie kind into the stats of one zombie in battle. Scaled
 * copies the record, then grows the copy by level, by size and by difficulty, in that order.
 * PowerZombies rates the same result at difficulty 0. Records lie in a melee and a ranged table,
 * and lookups try the melee one first.
 */
#include "army/stats/zombie_stats.hpp"

#include <algorithm>
#include <vector>

#include "army/stats/army_stats.hpp"
#include "backend/game_data/cloud_common_data.hpp"
#include "core/language/language_manager.hpp"
#include "core/number/saturating.hpp"
#include "core/toolbox/master.hpp"

namespace gw {
namespace {

// Returns a pointer into the table itself, or null if no record has the id, so the pointer lasts
// only as long as the table stays unchanged.
template <class Stats>
const BaseZombiesStats* FindKind(const std::vector<Stats>& table, int id) {
    const auto found = std::ranges::find(table, id, &BaseZombiesStats::id);
    return found == table.end() ? nullptr : &*found;
}

}  // namespace

void BasicDataZombie::Check() const {
    RequireInRange("id", id, 0, zombieKindCount - 1);
    RequireInRange("level", level, 0, maxStoredLevel);
}

std::string BaseZombiesStats::ShownName(int id) {
    return LanguageManager::Translate({"zombie name", std::to_string(id)});
}

const BaseZombiesStats& BaseZombiesStats::OfKind(int id) {
    const BaseZombiesStats* melee = FindKind(GameData().listMelleZombiesStats, id);
    // The ranged table is the last resort and its result is used untested, so the id must be in
    // one of the two tables.
    return melee ? *melee : *FindKind(GameData().listRangeZombiesStats, id);
}

BaseZombiesStats BaseZombiesStats::Scaled(const BasicDataZombie& zombie, int levelOfDifficult) {
    // This must be a copy, because the steps below write to it and the record serves every zombie
    // of the kind.
    BaseZombiesStats stats = OfKind(zombie.id);
    stats.SetupEnemy(zombie.level, zombie.zombieSize);
    stats.UpStatsDifficult(levelOfDifficult);
    return stats;
}

ZombieType BaseZombiesStats::CheckZombieType(int id) {
    return FindKind(GameData().listMelleZombiesStats, id) ? ZombieType::melle : ZombieType::range;
}

int BaseZombiesStats::PowerLevelCoeff(int levelOfDifficult) {
    if (levelOfDifficult == 0) return 1;
    return levelOfDifficult == 1 ? 10 : 20;
}

Number BaseZombiesStats::PowerZombies(const BasicDataZombie& zombie) {
    const BaseZombiesStats stats = Scaled(zombie);
    return GetPowerOfUnit(stats.damage, stats.armor, stats.hp);
}

void BaseZombiesStats::SetupEnemy(int level, ZombieSize size) {
    UplevelEnemy(level);
    if (size == ZombieSize::normal) return;
    const UpgradeZombiesStats& growth = GameData().upgradeZombiesStats;
    const int factor = size == ZombieSize::boss ? growth.bossZombieCoeff : growth.bigZombieCoeff;
    MultiplyStats(factor);
    // Size stretches the range as well, which difficulty does not. A melee kind's 0 stays 0.
    attackRange = SaturatingMultiply(attackRange, factor);
}

void BaseZombiesStats::UplevelEnemy(int level) {
    const UpgradeZombiesStats& growth = GameData().upgradeZombiesStats;
    damage = Master::IncreaseValues(damage, level, growth.damageCoeff);
    hp = Master::IncreaseValues(hp, level, growth.hpCoeff);
    armor = Master::IncreaseValues(armor, level, growth.armorCoeff);
    // Not compounded: a speed is too small a number to survive being cut at every step.
    const int gainedSpeed = SaturatingMultiply(moveSpeed, SaturatingMultiply(growth.moveCoeff, level)) / 100;
    // With a base of 10, a moveCoeff of 5 and level 4, the gain is 10 * 20 / 100 = 2 and the speed
    // 12. The limit of 30 holds whatever the level.
    moveSpeed = std::clamp(SaturatingAdd(moveSpeed, gainedSpeed), 0, maxMoveSpeed);
    attackSpeed = SaturatingAdd(attackSpeed, SaturatingMultiply(growth.attackSpeedCoeff, level));
}

void BaseZombiesStats::MultiplyStats(int factor) {
    damage = SaturatingMultiply(damage, factor);
    hp = SaturatingMultiply(hp, factor);
    armor = SaturatingMultiply(armor, factor);
}

}  // namespace gw
