/*
 * Counts a round's zombies and works out the four cards paid for winning it from its reward
 * packages, that count and the zombie level.
 */
#include "army/stats/round_data.hpp"

#include "core/number/saturating.hpp"
#include "economy/cards/card_package.hpp"

namespace gw {
namespace {

constexpr float expPerZombieLevel = 100;

}  // namespace

int RoundData::NumberZombie() const {
    // The boss stands in bossData and in no wave, so the count starts at 1: waves of 10 and 5
    // zombies give 16.
    int count = 1;
    for (const TurnData& turn : listTurnData) {
        for (const ZombieCount& zombies : turn.listZombies) count = SaturatingAdd(count, zombies.amount);
    }
    return count;
}

RewardCards RoundData::Rewards(int zombieLevel) const {
    // Rounds and packages are published separately, so a card may be missing. It then pays nothing.
    RewardCards cards = CardPackage::GetTotalCardsInPackages(rewardRoundIds);
    // Leaves exactly two cards, so that both indexes below are valid.
    cards.resize(2, CurrencyCard{{}, CurrencyType::diamond});

    // Levels count from 0, so level 4 pays five times the gold card and 500 experience.
    const auto shownLevel = static_cast<float>(zombieLevel + 1);
    const auto potions = static_cast<float>(SaturatingMultiply(NumberZombie(), potionPerZombie));
    return {CurrencyCard{{LevelCard::COMMON, cards[0].CoefficientValue() * shownLevel}, CurrencyType::gold}, cards[1],
            CurrencyCard{{LevelCard::COMMON, potions}, CurrencyType::potion},
            NormalCard{{LevelCard::COMMON, expPerZombieLevel * shownLevel}, CardNormalType::exp}};
}

}  // namespace gw
