#include "economy/boosts/techs_data.hpp"

#include <algorithm>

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

void TechsData::CatchUp(int offlineSecond) {
    for (int i = 0; i < videoPackageCount; ++i) {
        const int cooldown = std::min(cdPackageVR[i], GameData().listVideoRewardPgDatas[i].adsCd);
        cdPackageVR[i] = offlineSecond < cooldown ? cooldown - offlineSecond : 0;
    }
    cooldownSpinMachineTime = std::min(cooldownSpinMachineTime, resetTimeSpinMachine);
    freeTurnsToSpin +=
        Regenerate(cooldownSpinMachineTime, resetTimeSpinMachine, freeTurnsSpinMax - freeTurnsToSpin, offlineSecond);
}

int GetMaxTechValue(CardTechType techType) {
    return std::array{multipleGoldMax, decreaseUpgradeMoneyMax, decreaseTimePercentageMax, increaseDiamondPercentageMax,
                      increaseDiamondValueMax}[IndexOf(techType)];
}

bool IsReachedToMaxTechValue(const TechCard& card, float runningTotal) {
    const float total = card.techType == CardTechType::multipleGold ? runningTotal * card.coefficientValue
                                                                    : runningTotal + card.coefficientValue;
    return total > static_cast<float>(GetMaxTechValue(card.techType));
}

}  // namespace gw
