/*
 * Turns elapsed time into gold or diamonds in a factory's record, empties the record's containers
 * and prices upgrades. Advance runs the timer, rolls for the kind of product and lets MakeGold or
 * MakeDiamonds roll for a critical amount. Values derived from the levels are cached by
 * ReadLevels, so it must follow a change of levels, or cycle time, capacity and prices stay at the
 * old ones.
 */
#include "economy/gold_mine/factory_production.hpp"

#include <algorithm>
#include <utility>

#include "backend/game_data/cloud_common_data.hpp"
#include "core/number/saturating.hpp"
#include "core/toolbox/master.hpp"
#include "economy/boosts/boost_totals.hpp"
#include "economy/boosts/techs_data.hpp"

namespace gw {

namespace {

/// Criticals that come once in a hundred times or less go unmarked.
std::optional<int> CriticalMark(int factor, int rate) {
    return rate > 1 ? std::optional(factor) : std::nullopt;
}

}  // namespace

FactoryBoosts FactoryBoosts::Of(const BoostTotals& cards, float houseSpeedUp) {
    // Cards and houses are added before the limit is applied, so the card total is taken uncapped:
    // with a top of 50, 30 from houses and 40 from cards give 50.
    const auto topSpeedUp = static_cast<float>(GetMaxTechValue(CardTechType::decreaseFactoryTime));
    return {static_cast<int>(cards.Capped(CardTechType::multipleGold)),
            static_cast<int>(cards.Capped(CardTechType::decreaseUpgradeMoney)),
            std::min(houseSpeedUp + cards.Total(CardTechType::decreaseFactoryTime), topSpeedUp),
            cards.Capped(CardTechType::increaseDiamondPercentage),
            static_cast<int>(cards.Capped(CardTechType::increaseDiamondValue))};
}

float FactoryBoosts::Value(CardTechType type) const {
    // The entries stand in the order of CardTechType, whose index picks one; a change of order
    // there has to be made here too.
    return std::array{static_cast<float>(multipleGold), static_cast<float>(decreaseUpgradeMoney),
                      decreaseTimePercentage, increaseDiamondPercentage,
                      static_cast<float>(increaseDiamondValue)}[IndexOf(type)];
}

FactoryProduction::FactoryProduction(std::shared_ptr<GoldFactoryData> record) : data(std::move(record)) {
    ReadLevels();
}

void FactoryProduction::ReadLevels() {
    timeValue = data->GetTimeFactory();
    diamondPercentValue = data->GetValueDiamondPercent();
    productCapacity = data->GetProductCapacity();
    goldValue = data->GetExploitedGoldFromBase();
    for (FactoryLine line : allFactoryLines) currentUpgradedMoney[IndexOf(line)] = data->GetUpgradedGoldFromBase(line);
}

std::optional<Product> FactoryProduction::Advance(float seconds, const FactoryBoosts& boosts) {
    // A boost of 50 percent makes a second count as 1.5, so a cycle of 6 seconds ends after 4.
    timer += seconds * (1 + boosts.decreaseTimePercentage / 100);
    if (timer < timeValue) return std::nullopt;
    // Reset before the check for room, so a full factory keeps cycling without a product. One step
    // gives at most one product, however long it was.
    timer = 0;
    if (IsFull()) return std::nullopt;

    const float diamondRate = diamondPercentValue + static_cast<float>(data->TierStats().increaseDiamondRate);
    const bool isDiamond = Master::RandomRate(diamondRate + boosts.increaseDiamondPercentage);
    const Product product = isDiamond ? MakeDiamonds(boosts) : MakeGold(boosts);
    data->productInContainer[IndexOf(product.currency.type)] += product.currency.amount;
    ++data->currentCapacity;
    return product;
}

Product FactoryProduction::MakeGold(const FactoryBoosts& boosts) const {
    const FactoryTierStats& stats = data->TierStats();
    const Number amount = goldValue * static_cast<float>(boosts.multipleGold);
    if (!Master::RandomRate(static_cast<float>(stats.xGoldRate))) return {{CurrencyType::gold, amount}, {}};
    return {{CurrencyType::gold, amount * static_cast<float>(stats.xGoldValue)},
            CriticalMark(stats.xGoldValue, stats.xGoldRate)};
}

Product FactoryProduction::MakeDiamonds(const FactoryBoosts& boosts) const {
    const FactoryTierStats& stats = data->TierStats();
    // Base, tier and boost are added before a critical multiplies them: (1 + 2 + 3) * 5 is 30.
    // Sums and product stop at the limit of int instead of wrapping round.
    const int ownAmount = SaturatingAdd(GameData().factoriesStats.baseDiamond, stats.increaseDiamondValue);
    const int amount = SaturatingAdd(ownAmount, boosts.increaseDiamondValue);
    if (!Master::RandomRate(static_cast<float>(stats.xDiamondRate))) return {{CurrencyType::diamond, amount}, {}};
    return {{CurrencyType::diamond, SaturatingMultiply(amount, stats.xDiamondValue)},
            CriticalMark(stats.xDiamondValue, stats.xDiamondRate)};
}

std::vector<Currency> FactoryProduction::Collect() {
    std::vector<Currency> collected;
    for (CurrencyType type : {CurrencyType::gold, CurrencyType::diamond}) {
        Number amount = std::exchange(data->productInContainer[IndexOf(type)], Number());
        if (!amount.IsZero()) collected.push_back({type, std::move(amount)});
    }
    data->currentCapacity = 0;
    return collected;
}

UpgradeOffer FactoryProduction::Offer(FactoryLine line, int multiple, const FactoryBoosts& boosts) const {
    const int levels = std::min(multiple, data->UpgradeTimeToMax(line));
    if (levels <= 0) return {};
    // Priced for the levels left, not for those asked for: 10 asked with 4 left pays for 4. A
    // total of 500 at 20 percent off costs 400.
    const Number total = data->GetTotalUpgradedGold(currentUpgradedMoney[IndexOf(line)], levels);
    return {levels, total - total * (static_cast<float>(boosts.decreaseUpgradeMoney) / 100)};
}

}  // namespace gw
