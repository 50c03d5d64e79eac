/*
 * Prices soldier levels in gold, from a base in the game data that grows with the type's id and
 * with the level. A quote first limits the number of levels, then sums their prices one by one and
 * takes off the discount.
 */
#include "army/barrack/soldier_levelling.hpp"

#include <algorithm>

#include "backend/game_data/cloud_common_data.hpp"
#include "platform/engine/math.hpp"

namespace gw {

namespace {

constexpr float levelsPerBasePrice = 10;
constexpr float surchargePerType = 0.5f;

const UpgradeSoldierStat& SoldierTuning() {
    return GameData().upgradeArmiesStats.upgradeSoldierStats;
}

}  // namespace

// With a `moneyUpgradeBase` of 100, id 2 has a base of 200, and at level 5 the price is 1.5 times
// that, 300.
int MoneyUpgradeAtLevel(int id, int level) {
    const float base =
        (static_cast<float>(id) * surchargePerType + 1) * static_cast<float>(SoldierTuning().moneyUpgradeBase);
    return SaturateToInt((static_cast<float>(level) / levelsPerBasePrice + 1) * base);
}

Number TotalMoneyUpgradeAtLevel(int id, int startLevel, int totalLevel) {
    Number total;
    for (int level = startLevel; level < startLevel + totalLevel; ++level) total += MoneyUpgradeAtLevel(id, level);
    return total;
}

SoldierUpgrade QuoteSoldierUpgrade(int id, int level, int multiple, float discountPercent) {
    // With a maximum of 50, a type at level 47 asked for 10 gets 3. At or above the maximum it
    // gets 0 levels at no cost. `multiple` must not be negative, as `clamp` needs ordered bounds.
    const int levels = std::clamp(SoldierTuning().maxLevel - level, 0, multiple);
    const Number total = TotalMoneyUpgradeAtLevel(id, level, levels);
    return {levels, {CurrencyType::gold, total - total * (discountPercent / 100)}};
}

}  // namespace gw
