#pragma once

#include <array>
#include <optional>

#include "army/roster/battle_data.hpp"

namespace gw {

constexpr int starTankMax = 5;

/// How a tier is shown: `count` stars of one of four colours.
struct Stars {
    int colour = 0;
    int count = 0;

    bool operator==(const Stars&) const = default;
};

/// What one material of a fusion must be.
struct MaterialCondition {
    int tier = 0;
    bool sameId = false;  ///< Of the same kind as the tank that is raised.

    bool IsMetBy(const HeavyTankData& material, const HeavyTankData& source) const {
        return material.tier == tier && (!sameId || material.id == source.id);
    }
    bool operator==(const MaterialCondition&) const = default;
};
using FusionConditions = std::array<MaterialCondition, 2>;

struct TankLevelCost {
    int gold = 0;
    int potion = 0;

    bool operator==(const TankLevelCost&) const = default;
};

constexpr Stars StarUnit(int tier) {
    return {tier / starTankMax, tier % starTankMax + 1};
}

/// The tier at which a new tank starts.
constexpr int TierForRareLevel(int rareType) {
    return rareType == 0 ? 2 : rareType == 1 ? 3 : 4;
}

/// The kind of a new tank: common or rare, and never very rare.
int GetRandomIdTank();
/// The materials that raise a tank from `currentTier`. None below tier 2 and at the top.
std::optional<FusionConditions> UpgradeCondition(int currentTier);
/// The price of going from `level` to the next.
TankLevelCost MaterialUpgradeHeavyTankAtLevel(int level);
TankLevelCost TotalMaterialUpgrade(int startLevel, int totalLevel);

}  // namespace gw
