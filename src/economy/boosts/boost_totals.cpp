/*
 * Folds boost cards one at a time into running totals and reads them back by card type. Gold
 * multipliers multiply while the other kinds add up, and a type's maximum is applied only on
 * reading, so the stored totals stay uncapped.
 */
#include "economy/boosts/boost_totals.hpp"

#include <algorithm>

#include "core/number/saturating.hpp"
#include "core/toolbox/master.hpp"
#include "economy/boosts/techs_data.hpp"

namespace gw {

void BoostTotals::Add(const TechCard& card) {
    const int whole = SaturateToInt(card.coefficientValue);
    switch (card.techType) {
        case CardTechType::multipleGold:
            // Cards of 2 and 3 make 6. The floor of 1 keeps a card worth 0 from wiping out the
            // product.
            multipleGold = SaturatingMultiply(multipleGold, std::max(whole, 1));
            break;
        case CardTechType::decreaseUpgradeMoney:
            decreaseUpgradeMoney = SaturatingAdd(decreaseUpgradeMoney, whole);
            break;
        case CardTechType::decreaseFactoryTime:
            decreaseTimePercentage = SaturatingAdd(decreaseTimePercentage, whole);
            break;
        case CardTechType::increaseDiamondPercentage:
            // Rounding after each card keeps float errors from piling up; this total alone keeps
            // the card's fraction.
            increaseDiamondPercentage = Master::RoundDecimals(increaseDiamondPercentage + card.coefficientValue, 2);
            break;
        case CardTechType::increaseDiamondValue:
            increaseDiamondValue = SaturatingAdd(increaseDiamondValue, whole);
            break;
    }
}

float BoostTotals::Total(CardTechType type) const {
    // The order of this array must follow the numbering that `IndexOf` gives the card types.
    return std::array{static_cast<float>(multipleGold), static_cast<float>(decreaseUpgradeMoney),
                      static_cast<float>(decreaseTimePercentage), increaseDiamondPercentage,
                      static_cast<float>(increaseDiamondValue)}[IndexOf(type)];
}

float BoostTotals::Capped(CardTechType type) const {
    return std::min(Total(type), static_cast<float>(GetMaxTechValue(type)));
}

}  // namespace gw
