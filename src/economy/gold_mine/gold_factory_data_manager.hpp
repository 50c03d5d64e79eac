#pragma once

#include <memory>

#include "economy/gold_mine/gold_mine_data.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// Owns the saved state of the gold mine, and reports what is built in it to missions, records and analytics.
class GoldFactoryDataManager : public Singleton<GoldFactoryDataManager> {
public:
    /// A download or a reset replaces it whole.
    std::shared_ptr<GoldMineData> data;

    static int GoldMineCoeff() { return Instance->data->GoldMineCoeff(); }
    static int NumberFactory() { return Instance->data->NumberFactory(); }
    static int MinTier() { return Instance->data->MinTier(); }
    /// The slot of the first factory of a tier, or -1.
    static int FirstFactoryAtTier(int tier) { return Instance->data->FirstFactoryAtTier(tier); }

    // Each of these follows its payment.
    /// Builds a factory in the next slot, which must exist.
    static std::shared_ptr<GoldFactoryData> AddGoldFactoryData();
    static void UpgradeLine(GoldFactoryData& factory, FactoryLine line, int levels);
    /// Does nothing at the top tier.
    static void UpgradeTier(GoldFactoryData& factory);

    /// Counts diamonds that the mine has yielded toward the missions.
    static void ReportDiamonds(int amount);
};

}  // namespace gw
