/*
 * Answers questions about the saved cards and works out the effect of time away and the caps on
 * boosts. Stored cards are sorted afresh for each query, and BestStoredCard builds on that order.
 * The rest reads or corrects plain fields and raises no events, so callers must announce changes
 * themselves.
 */
#include "economy/boosts/techs_data.hpp"

#include <algorithm>
#include <functional>
#include <tuple>

#include "backend/game_data/cloud_common_data.hpp"
#include "core/time/regeneration.hpp"

namespace gw {
namespace {

constexpr int multipleGoldMax = 999;
constexpr int decreaseUpgradeMoneyMax = 90;
constexpr int decreaseTimePercentageMax = 90;
constexpr int increaseDiamondPercentageMax = 10;
constexpr int increaseDiamondValueMax = 10;

}  // namespace

bool TechsData::IsStored(const std::shared_ptr<TechCardStore>& stored) const {
    // Compares pointers, so two cards with the same values still count as different cards.
    return std::ranges::find(listCardBuffStore, stored) != listCardBuffStore.end();
}

std::vector<std::shared_ptr<TechCardStore>> TechsData::StoredCards(CardTechType type) const {
    // Works on a copy, so the saved list keeps the order in which cards were won. The stable sort
    // keeps that order among equal cards too.
    auto cards = listCardBuffStore;
    std::erase_if(cards, [type](const auto& stored) { return stored->techData.techType != type; });
    std::ranges::stable_sort(cards, std::greater{}, [](const auto& stored) {
        const TechCard& card = stored->techData;
        return std::tuple(card.level, card.coefficientValue, card.time);
    });
    return cards;
}

std::shared_ptr<TechCardStore> TechsData::BestStoredCard(CardTechType type, LevelCard level) const {
    for (const auto& stored : StoredCards(type)) {
        // The list is sorted best first, so the first match is the strongest card of this level.
        if (stored->techData.level == level) return stored;
    }
    return nullptr;
}

std::shared_ptr<TechCard> TechsData::RunningCard(CardTechType type, LevelCard level) const {
    for (const auto& card : listCurrentTech) {
        if (card->techType == type && card->level == level) return card;
    }
    return nullptr;
}

void TechsData::CatchUp(int offlineSecond) {
    for (int i = 0; i < videoPackageCount; ++i) {
        // A saved cooldown longer than the configured one is cut to it first. Then 300 seconds
        // with 120 away leave 180, and 300 or more away leave 0.
        const int cooldown = std::min(cdPackageVR[i], GameData().listVideoRewardPgDatas[i].adsCd);
        cdPackageVR[i] = offlineSecond < cooldown ? cooldown - offlineSecond : 0;
    }
    cooldownSpinMachineTime = std::min(cooldownSpinMachineTime, resetTimeSpinMachine);
    // Only the room below the free limit is offered for refilling: 7 spins leave room for 3.
    freeTurnsToSpin +=
        Regenerate(cooldownSpinMachineTime, resetTimeSpinMachine, freeTurnsSpinMax - freeTurnsToSpin, offlineSecond);
}

int GetMaxTechValue(CardTechType techType) {
    // The caps are listed in the order of the enum; a new type needs its cap at the matching
    // place.
    return std::array{multipleGoldMax, decreaseUpgradeMoneyMax, decreaseTimePercentageMax, increaseDiamondPercentageMax,
                      increaseDiamondValueMax}[IndexOf(techType)];
}

bool IsReachedToMaxTechValue(const TechCard& card, float runningTotal) {
    // Gold boosts multiply and the others add. Gold at 100 with a card of 10 makes 1000, which is
    // past 999. For a cap of 90, 80 plus 10 only meets it and gives false, while 80 plus 15 gives
    // true.
    const float total = card.techType == CardTechType::multipleGold ? runningTotal * card.coefficientValue
                                                                    : runningTotal + card.coefficientValue;
    return total > static_cast<float>(GetMaxTechValue(card.techType));
}

}  // namespace gw
