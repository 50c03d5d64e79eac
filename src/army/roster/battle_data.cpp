/*
 * States the limits that ids, levels, tiers and team orders must keep, since other code uses ids,
 * tiers and orders as indexes into stat tables and the tank list.
 */
#include "army/roster/battle_data.hpp"

#include <algorithm>

namespace gw {

void HeavyTankData::Check() const {
    RequireInRange("id", id, 0, tankKindCount - 1);
    RequireInRange("level", level, 0, maxStoredLevel);
    RequireInRange("tier", tier, 0, tierTankTotal - 1);
}

void BattleData::Check() const {
    // The lower limit is -1, the mark of a locked type, so a locked soldier passes.
    for (const int level : listUpgradedSolidersLevel) {
        RequireInRange("a soldier level", level, lockedSolider, maxStoredLevel);
    }
    for (const int id : listOrderSolidersInBattle) RequireInRange("a soldier id", id, emptyPlace, soliderKindCount - 1);

    RequireInRange("slotHeavyTanks", slotHeavyTanks, 0, maxHeavyTankSlot);
    RequireCount("currentBonusSoldier", currentBonusSoldier);
    RequireCount("currentStackSoldier", currentStackSoldier);
    RequireCount("tankRecruited", tankRecruited);
    Require(luckyPoint >= 0, "luckyPoint must be 0 or more");
    Require(std::ssize(listOrderHeavyTanksInBattle) <= slotHeavyTanks, "the team has too many tanks");
    for (const int order : listOrderHeavyTanksInBattle) {
        Require(order >= 0 && order < std::ssize(listHeavyTanksData), "the team has a tank that is not owned");
        // The count includes the order itself, hence exactly 1. A repeated tank would be added
        // twice in the team's armour and hit points.
        Require(std::ranges::count(listOrderHeavyTanksInBattle, order) == 1, "the team has a tank twice");
    }
}

}  // namespace gw
