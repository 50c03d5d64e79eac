/*
 * Turns reward cards into amounts, texts and grants. AmountOf is the single source of a card's
 * worth, so the figure on its face, its description and what the player receives agree. AchiveCard
 * grants with flying effects where the kind has them, while CreditCard books currencies and
 * experience straight into the wallet. Visit picks the Describe or Grant overload for the card's
 * kind, so a new kind needs one of each.
 */
#include "economy/cards/card_effects.hpp"

#include <fmt/format.h>

#include "backend/wallet/user_asset_manager.hpp"
#include "core/number/saturating.hpp"
#include "core/toolbox/master.hpp"
#include "economy/boosts/tech_data_manager.hpp"
#include "ui/rewards/money_effect.hpp"

namespace gw {
namespace {

// Builds the text key from the kind and the type's index: a tech card whose type has index 2 uses
// "des tech card 2".
TextData Description(std::string_view kind, auto type, std::vector<std::string> inserts) {
    return {"item card", fmt::format("des {} card {}", kind, IndexOf(type)), std::move(inserts)};
}

TextData Describe(const TechCard& card) {
    return Description("tech", card.techType,
                       {Master::DecimalText(card.coefficientValue), Master::ConvertSecond(card.time)});
}

TextData Describe(const CurrencyCard& card) {
    return Description("currency", card.currencyType, {AmountOf(card).amount.DisplayNumber()});
}

TextData Describe(const NormalCard& card) {
    return Description("normal", card.normalType, {AmountOf(card).DisplayNumber()});
}

void Grant(const TechCard& card, int /*coeff*/, Vec2 /*from*/) {
    TechDataManager::AddCardBuff(card);
}

void Grant(const CurrencyCard& card, int coeff, Vec2 from) {
    MoneyEffect::PlayMoneyEffect(AmountOf(card, coeff), from);
}

void Grant(const NormalCard& card, int coeff, Vec2 from) {
    // Experience flies to its counter, while the other normal cards add spin turns.
    if (card.normalType == CardNormalType::exp) return MoneyEffect::PlayGetExpEffect(AmountOf(card, coeff), from);
    TechDataManager::AddSpinTurnFromCard(AmountOf(card, coeff).IntValue());
}

}  // namespace

Currency AmountOf(const CurrencyCard& card, int coeff) {
    // The multiplier scales the coefficient before the conversion to an amount: 1.5 at a
    // multiplier of 2 is converted as 3.
    const float value = card.coefficientValue * static_cast<float>(coeff);
    return {card.currencyType, UserAssetManager::GetCurrenciesByCoeff(card.currencyType, value)};
}

Number AmountOf(const NormalCard& card, int coeff) {
    // The coefficient becomes an integer before it is multiplied, so a fraction is not scaled up.
    // A product too large for the type stays at the limit instead of wrapping round.
    return SaturatingMultiply(coeff, SaturateToInt(card.coefficientValue));
}

std::string BoostValueText(CardTechType type, float value) {
    const std::string figure = Master::DecimalText(value);
    if (type == CardTechType::multipleGold) return "x" + figure;
    return type == CardTechType::increaseDiamondValue ? figure : figure + "%";
}

std::string ValueText(const RewardCard& card) {
    if (const auto* tech = card.As<TechCard>()) return BoostValueText(tech->techType, tech->coefficientValue);
    if (const auto* currency = card.As<CurrencyCard>()) return AmountOf(*currency).amount.DisplayNumber();
    // Relies on there being just three kinds of card: what is neither a boost nor a currency is
    // taken as normal without a check.
    const NormalCard& normal = *card.As<NormalCard>();
    return (normal.normalType == CardNormalType::freeSpinTurn ? "x" : "") + AmountOf(normal).DisplayNumber();
}

TextData GetInformationDescription(const RewardCard& card) {
    return card.Visit([](const auto& kind) { return Describe(kind); });
}

void AchiveCard(const RewardCard& card, int coeff, Vec2 from) {
    card.Visit([=](const auto& kind) { Grant(kind, coeff, from); });
}

void CreditCard(const RewardCard& card, int coeff) {
    if (const auto* currency = card.As<CurrencyCard>())
        return UserAssetManager::AddCurrenciesUser(AmountOf(*currency, coeff));
    const auto* normal = card.As<NormalCard>();
    if (normal && normal->normalType == CardNormalType::exp) return UserAssetManager::AddExp(AmountOf(*normal, coeff));
    // Boosts and spin turns end up here and are granted without the multiplier, so a spin card
    // credited with a `coeff` of 3 still gives its turns once.
    AchiveCard(card);
}

OwedReward OweCards(RewardCards cards, int coeff) {
    // The closure owns the cards, so it can outlive the caller's list. Amounts are worked out when
    // it runs, not when the reward is owed.
    return OwedReward([cards = std::move(cards), coeff] {
        for (const RewardCard& card : cards) CreditCard(card, coeff);
    });
}

}  // namespace gw
