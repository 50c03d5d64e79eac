/*
 * Draws the machine's cards and names the daily mission each one counts toward. RandomCard makes
 * two separate draws, one for the level and one for the kind, then reads the card's strength from
 * the game data. Kinds are numbered with boosts first and currencies after them, and both tables
 * here and MissionOf depend on that order.
 */
#include "events/treasure/treasure_rules.hpp"

#include <algorithm>

#include "backend/game_data/cloud_common_data.hpp"
#include "core/toolbox/master.hpp"

namespace gw::TreasureRules {
namespace {

/// The five boosts, then gold and diamonds.
constexpr std::array<float, 7> percentCardType{20, 20, 20, 7, 7, 20, 6};
// Must keep the order of percentCardType, or cards would count toward the wrong mission.
constexpr std::array missionOfKind{DailyMissionName::cardMultipleGold,
                                   DailyMissionName::cardDecreaseUpgradeMoney,
                                   DailyMissionName::cardDecreaseFactoryTime,
                                   DailyMissionName::cardIncreaseDiamondPercentage,
                                   DailyMissionName::cardIncreaseDiamondValue,
                                   DailyMissionName::cardGold,
                                   DailyMissionName::cardDiamond};

TechCard RandomBoost(CardTechType type, LevelCard level) {
    const auto [coefficient, time] = GameData().techCardStats[IndexOf(type)].GetRandomStats(level);
    return {{level, static_cast<float>(coefficient)}, time, type};
}

CurrencyCard RandomCurrency(CurrencyType type, LevelCard level) {
    const int coefficient = GameData().currencyCardStats[IndexOf(type)].GetRandomStats(level);
    return {{level, static_cast<float>(coefficient)}, type};
}

}  // namespace

LevelRates RewardRates(bool isSpinFree, float techCenterEffect) {
    LevelRates rates = isSpinFree ? GameData().freeResearchTechRate : GameData().noFreeResearchTechRate;
    // The sum stays the same: 40, 30, 30 with an effect of 5 becomes 35, 30, 35.
    rates.front() -= techCenterEffect;
    rates.back() += techCenterEffect;
    return rates;
}

RewardCard RandomCard(const LevelRates& levelRate) {
    // An index past the last level is taken as the highest level.
    const LevelCard level = allCardLevels[std::min(Master::RandomRate(levelRate), cardLevelCount - 1)];
    // The remainder turns an index of 7, one past the end, into kind 0. Kinds 5 and 6 become
    // currencies 0 and 1 below.
    const int kind = Master::RandomRate(percentCardType) % static_cast<int>(percentCardType.size());
    if (kind < cardTechTypeCount) return RandomBoost(allCardTechTypes[kind], level);
    return RandomCurrency(static_cast<CurrencyType>(kind - cardTechTypeCount), level);
}

DailyMissionName MissionOf(const RewardCard& card) {
    if (const auto* boost = card.As<TechCard>()) return missionOfKind[IndexOf(boost->techType)];
    return missionOfKind.at(cardTechTypeCount + IndexOf(card.As<CurrencyCard>()->currencyType));
}

}  // namespace gw::TreasureRules
