/*
 * Sorts cards or currency amounts into the places of a reward strip. Both overloads store amounts
 * through Set, which also records the order of the places.
 */
#include "economy/cards/strip_contents.hpp"

#include <algorithm>

#include "economy/cards/card_effects.hpp"

namespace gw {

StripContents StripContents::Of(const RewardCards& cards) {
    StripContents contents;
    for (const RewardCard& card : cards) {
        const auto* normal = card.As<NormalCard>();
        if (const auto* currency = card.As<CurrencyCard>()) {
            contents.Set(AmountOf(*currency));
        } else if (normal && normal->normalType == CardNormalType::exp) {
            // Unlike the currency overload, this one does not test for zero, so such a card still
            // takes a place.
            contents.Set(RewardElement::exp, AmountOf(*normal));
        } else {
            contents.listCards.push_back(card);
        }
    }
    // Added once after the loop, which puts the chest last however many cards it holds.
    if (!contents.listCards.empty()) contents.listReward.push_back(RewardElement::chest);
    return contents;
}

StripContents StripContents::Of(std::span<const Currency> currencies) {
    StripContents contents;
    for (const Currency& currency : currencies) {
        if (!currency.amount.IsZero()) contents.Set(currency);
    }
    return contents;
}

bool StripContents::Uses(RewardElement element) const {
    return std::ranges::find(listReward, element) != listReward.end();
}

// Gold 5, diamond 2 and gold 7 leave gold at 7, and gold still comes before diamond.
void StripContents::Set(RewardElement element, const Number& value) {
    rewardValues[IndexOf(element)] = value;
    if (!Uses(element)) listReward.push_back(element);
}

void StripContents::Set(const Currency& currency) {
    if (currency.type != CurrencyType::energy) Set(static_cast<RewardElement>(currency.type), currency.amount);
}

}  // namespace gw
