#pragma once

#include <memory>
#include <utility>

#include "army/roster/battle_data.hpp"
#include "army/stats/heavy_tanks_stats.hpp"

namespace gw {

/// An owned tank with the figures that follow from its kind, tier and level. Not saved.
struct AllInforHeavyTank {
    int order = 0;  ///< Its index in the saved list.
    std::shared_ptr<HeavyTankData> data;
    UpgradeIndex tierStats;
    HeavyTanksStats fullStats;
    Number power;

    AllInforHeavyTank(int order, std::shared_ptr<HeavyTankData> data) : order(order), data(std::move(data)) {
        Update();
    }

    /// Works the figures out again, after a change of tier or level.
    void Update() {
        tierStats = HeavyTanksStats::UpgradeTierStats(data->id, data->tier);
        fullStats = HeavyTanksStats::FullStats(data->id, data->tier, data->level);
        power = fullStats.Power();
    }
};

}  // namespace gw
