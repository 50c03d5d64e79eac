/*
 * Draws weighted spins, picks the card package behind a milestone, and settles claims in the wheel
 * data that is passed in. No function keeps state of its own. MarkClaimed does not repeat the test
 * of IsClaimable, so that test has to come first.
 */
#include "events/wheel/wheel_rules.hpp"

#include <algorithm>

#include "core/toolbox/master.hpp"
#include "economy/cards/card_package.hpp"

namespace gw::WheelRules {
namespace {

constexpr std::array<float, spinResult.size()> spinRates{30, 20, 15, 10, 10, 5, 4, 3, 2, 1};
constexpr std::array rewardIds{2, 38, 22, 10};
constexpr std::array lastRewardIds{3, 13, 23, 39, 44, 45, 46, 47, 48};
// Four packages at 24 and five at 0.8 make 96 + 4 = 100.
constexpr std::array<float, lastRewardIds.size()> lastRateRewardIds{24, 24, 24, 24, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f};

/// For weights that make 100, but perhaps not quite as floats.
int DrawIndex(std::span<const float> rates) {
    return std::min(Master::RandomRate(rates), static_cast<int>(rates.size()) - 1);
}

}  // namespace

int RandomSpin() {
    return DrawIndex(spinRates);
}

RewardCards CardsOnShow(int milestone) {
    return milestone == lastMilestone ? CardPackage::GetTotalCardsInPackages(lastRewardIds) : DrawReward(milestone);
}

RewardCards DrawReward(int milestone) {
    // The last milestone draws anew on each call; the others have one fixed package, and an index
    // outside the milestones throws.
    const int id = milestone == lastMilestone ? lastRewardIds[DrawIndex(lastRateRewardIds)] : rewardIds.at(milestone);
    return CardPackage::GetTotalCardsInPackage(id);
}

bool IsClaimable(const NoelWheelData& wheel, int milestone) {
    return wheel.currentPoint >= pointRewardMileStones.at(milestone) && !wheel.rewardState.at(milestone);
}

void MarkClaimed(NoelWheelData& wheel, int milestone) {
    wheel.rewardState.at(milestone) = true;
    if (wheel.currentPoint < pointMax || std::ranges::count(wheel.rewardState, false) > 0) return;
    // Surplus points carry over: 1300 leaves 300, which reaches the 200 milestone again at once.
    wheel.currentPoint -= pointMax;
    wheel.rewardState = {};
}

}  // namespace gw::WheelRules
