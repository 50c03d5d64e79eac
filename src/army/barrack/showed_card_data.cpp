/*
 * Builds the reveal data for an owned tank, a new tank or a new soldier type; fields that an
 * initializer leaves out keep the struct's defaults.
 */
#include "army/barrack/showed_card_data.hpp"

#include "army/roster/tank_rules.hpp"
#include "backend/game_data/cloud_common_data.hpp"
#include "economy/cards/card_package.hpp"

namespace gw {

ShowedCardData ShowedCardData::OwnedTank(int id, int tier, int level) {
    return {.id = id, .tier = tier, .level = level};
}

ShowedCardData ShowedCardData::NewTank(int id, bool hasReward) {
    const auto& packages = GameData().upgradeArmiesStats.upgradeHeavyTankStats.rewardNewTankId;
    // The tier follows from the kind's rare level and the level stays 0. Without a reward the list
    // is empty.
    return {.id = id,
            .tier = TierForRareLevel(GameData().listHeavyTanksStats.at(id).rareLevel),
            .isNewTroop = true,
            .listReward = hasReward ? CardPackage::GetTotalCardsInPackages(packages) : RewardCards{}};
}

ShowedCardData ShowedCardData::NewSoldier(int id) {
    return {.isTank = false, .id = id, .isNewTroop = true};
}

}  // namespace gw
