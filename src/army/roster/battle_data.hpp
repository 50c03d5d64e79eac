#pragma once

#include <array>
#include <memory>
#include <vector>

#include "army/stats/army_stats.hpp"
#include "core/number/number.hpp"

namespace gw {

/// One owned heavy tank.
struct HeavyTankData {
    int id = 0;
    int level = 0;
    int tier = 0;
    bool isNew = true;                        ///< Its card has not been seen yet.
    std::array<Number, 3> totalUpgradeMoney;  ///< Gold, potions and diamonds spent on levels since the last reset.

    static void Fields(auto& field) {
        field("id", &HeavyTankData::id);
        field("level", &HeavyTankData::level);
        field("tier", &HeavyTankData::tier);
        field("isNew", &HeavyTankData::isNew);
        field("totalUpgradeMoney", &HeavyTankData::totalUpgradeMoney);
    }
    void Check() const;
};

/// The saved army. A fresh one is a new player's.
struct BattleData {
    static constexpr int maxHeavyTankSlot = 5;
    static constexpr int soliderPlaceCount = 12;
    static constexpr int lockedSolider = -1;
    static constexpr int emptyPlace = -1;

    int slotHeavyTanks = maxHeavyTankSlot;
    /// By soldier id.
    std::array<int, soliderKindCount> listUpgradedSolidersLevel = FilledArray<soliderKindCount>(lockedSolider);
    /// In the order obtained. A tank's index here is its `order`.
    std::vector<std::shared_ptr<HeavyTankData>> listHeavyTanksData;
    /// The soldier id that stands in each place of the battlefield.
    std::array<int, soliderPlaceCount> listOrderSolidersInBattle = FilledArray<soliderPlaceCount>(emptyPlace);
    /// The battle team, as orders.
    std::vector<int> listOrderHeavyTanksInBattle;
    int currentBonusSoldier = 0;
    int currentStackSoldier = 10;
    int tankRecruited = 0;  ///< Stored only.
    float luckyPoint = 0;

    static void Fields(auto& field) {
        field("slotHeavyTanks", &BattleData::slotHeavyTanks);
        field("listUpgradedSolidersLevel", &BattleData::listUpgradedSolidersLevel);
        field("listHeavyTanksData", &BattleData::listHeavyTanksData);
        field("listOrderSolidersInBattle", &BattleData::listOrderSolidersInBattle);
        field("listOrderHeavyTanksInBattle", &BattleData::listOrderHeavyTanksInBattle);
        field("currentBonusSoldier", &BattleData::currentBonusSoldier);
        field("currentStackSoldier", &BattleData::currentStackSoldier);
        field("tankRecruited", &BattleData::tankRecruited);
        field("luckyPoint", &BattleData::luckyPoint);
    }
    void Check() const;
};

}  // namespace gw
