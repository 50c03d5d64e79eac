#pragma once

#include "core/number/currency.hpp"
#include "core/toolbox/master.hpp"

namespace gw {

/// The price of raising a building or a resource house from `level`: diamonds, or half as many potions.
inline Number ConstructionUpgradePrice(CurrencyType currency, int firstPrice, int level, int increasePercent) {
    const Number diamonds = Master::IncreaseValues(Number(firstPrice), level, increasePercent);
    if (currency == CurrencyType::diamond) return diamonds;
    return currency == CurrencyType::potion ? diamonds / 2 : Number();
}

}  // namespace gw
