#pragma once

#include "economy/cards/reward_card.hpp"

namespace gw {

/// A unit for GetArmyPanel to reveal.
struct ShowedCardData {
    bool isTank = true;
    int id = 0;
    int tier = 0;
    int level = 0;
    bool isNewTroop = false;
    RewardCards listReward;

    static ShowedCardData OwnedTank(int id, int tier, int level);
    /// With `hasReward`, it comes with the packages that a tank won in battle brings.
    static ShowedCardData NewTank(int id, bool hasReward);
    static ShowedCardData NewSoldier(int id);
};

}  // namespace gw
