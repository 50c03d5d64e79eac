#pragma once

#include <string>

#include "core/language/text_data.hpp"
#include "core/save/owed_reward.hpp"
#include "economy/cards/reward_card.hpp"
#include "platform/device/geometry.hpp"

namespace gw {

/// What a card is worth at a multiplier. Gold grows with the mine.
Currency AmountOf(const CurrencyCard& card, int coeff = 1);
Number AmountOf(const NormalCard& card, int coeff = 1);

/// A boost as cards and totals print it: "x3", "15%", "2".
std::string BoostValueText(CardTechType type, float value);
/// The figure on a card's face.
std::string ValueText(const RewardCard& card);
TextData GetInformationDescription(const RewardCard& card);

/// Grants a card. Currencies and experience fly from the world position `from`; a boost ignores `coeff`.
void AchiveCard(const RewardCard& card, int coeff = 1, Vec2 from = {0, 0});
/// Grants a card at once, with nothing to see. `coeff` multiplies only currencies and experience.
void CreditCard(const RewardCard& card, int coeff = 1);
/// Owes cards that count as claimed before they are shown.
OwedReward OweCards(RewardCards cards, int coeff = 1);

}  // namespace gw
