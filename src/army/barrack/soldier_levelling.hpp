#pragma once

#include "core/number/currency.hpp"

namespace gw {

/// The gold for taking a soldier type from `level` to the next.
int MoneyUpgradeAtLevel(int id, int level);
Number TotalMoneyUpgradeAtLevel(int id, int startLevel, int totalLevel);

/// What one press of a soldier's upgrade button buys.
struct SoldierUpgrade {
    int levels = 0;  ///< Fewer than asked for near the highest level, and none at it.
    Currency price;
};

SoldierUpgrade QuoteSoldierUpgrade(int id, int level, int multiple, float discountPercent);

}  // namespace gw
