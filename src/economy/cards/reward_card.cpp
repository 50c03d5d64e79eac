/*
 * Gives cards their text names and reaches the fields that all kinds share.
 */
#include "economy/cards/reward_card.hpp"

#include <array>

namespace gw {

std::string_view NameOf(CardTechType type) {
    // The order must follow CardTechType, whose value is the index: decreaseFactoryTime is 2 and
    // picks the third name.
    return std::array{"multipleGold", "decreaseUpgradeMoney", "decreaseFactoryTime", "increaseDiamondPercentage",
                      "increaseDiamondValue"}[IndexOf(type)];
}

std::string_view NameOf(CardNormalType type) {
    return std::array{"freeSpinTurn", "exp"}[IndexOf(type)];
}

std::string_view RewardCard::GetStringType() const {
    if (const auto* tech = As<TechCard>()) return NameOf(tech->techType);
    if (const auto* currency = As<CurrencyCard>()) return NameOf(currency->currencyType);
    return NameOf(std::get<NormalCard>(card).normalType);
}

const ItemCardBase& RewardCard::Base() const {
    // The explicit return type keeps this a reference into the variant; without it the lambda
    // would return a temporary copy.
    return Visit([](const ItemCardBase& base) -> const ItemCardBase& { return base; });
}

}  // namespace gw
