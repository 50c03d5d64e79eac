/*
 * Draws the kind of a new tank and gives the price of fusions and levels, taking the fusion table
 * from here and the kinds and base prices from the game data.
 */
#include "army/roster/tank_rules.hpp"

#include <algorithm>
#include <vector>

#include "backend/game_data/cloud_common_data.hpp"
#include "core/number/saturating.hpp"
#include "core/toolbox/master.hpp"

namespace gw {
namespace {

constexpr std::array rarityRates{88.0f, 11.0f, 1.0f};
// A drawn index of 2 is lowered to 1, so rarity 1 receives the last rate as well as its own.
constexpr int highestDrawnRarity = 1;

constexpr MaterialCondition Same(int tier) {
    return {tier, true};
}

constexpr MaterialCondition Any(int tier) {
    return {tier, false};
}

constexpr int firstFusedTier = 2;
// Row 0 belongs to tier 2, and the 13 rows reach tier 14, which leaves 15 as the top. The numbers
// are the materials' tiers, not the raised tank's: tier 6 uses row 4 and takes two tanks of tier
// 5, one of them of its own kind.
constexpr auto fusionConditions = std::to_array<FusionConditions>({{Same(2), Same(2)},
                                                                   {Same(3), Same(3)},
                                                                   {Same(4), Any(4)},
                                                                   {Any(5), Any(5)},
                                                                   {Same(5), Any(5)},
                                                                   {Same(5), Any(6)},
                                                                   {Same(5), Any(7)},
                                                                   {Same(5), Any(8)},
                                                                   {Same(5), Any(9)},
                                                                   {Same(5), Same(5)},
                                                                   {Same(5), Same(5)},
                                                                   {Same(5), Same(5)},
                                                                   {Same(5), Any(10)}});

}  // namespace

// Picks the rarity first and then a kind within it, so the number of kinds in a rarity does not
// alter its chance. Rarities 0 and 1 each need at least one kind in the game data.
int GetRandomIdTank() {
    const int rarity = std::min(Master::RandomRate(rarityRates), highestDrawnRarity);
    std::vector<int> ids;
    for (const HeavyTanksStats& kind : GameData().listHeavyTanksStats) {
        if (kind.rareLevel == rarity) ids.push_back(kind.id);
    }
    return Master::RandomInList(ids);
}

std::optional<FusionConditions> UpgradeCondition(int currentTier) {
    const int row = currentTier - firstFusedTier;
    if (row < 0 || row >= std::ssize(fusionConditions)) return std::nullopt;
    return fusionConditions[row];
}

// Each level adds a tenth of the base price: a base of 100 costs 100 at level 0, 150 at level 5
// and 200 at level 10.
TankLevelCost MaterialUpgradeHeavyTankAtLevel(int level) {
    const auto& base = GameData().upgradeArmiesStats.upgradeHeavyTankStats.moneyUpgradeBase;
    const float factor = static_cast<float>(level) / 10 + 1;
    return {SaturateToInt(factor * static_cast<float>(base[0])), SaturateToInt(factor * static_cast<float>(base[1]))};
}

// `totalLevel` is a number of steps, not a target: 3 and 2 price the way from level 3 to 5. Zero
// steps cost nothing.
TankLevelCost TotalMaterialUpgrade(int startLevel, int totalLevel) {
    TankLevelCost total;
    for (int step = 0; step < totalLevel; ++step) {
        const TankLevelCost cost = MaterialUpgradeHeavyTankAtLevel(startLevel + step);
        total = {SaturatingAdd(total.gold, cost.gold), SaturatingAdd(total.potion, cost.potion)};
    }
    return total;
}

}  // namespace gw
