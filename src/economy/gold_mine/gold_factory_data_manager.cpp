/*
 * Applies purchases to the saved mine and reports them to missions, records and analytics. The
 * data changes before anything is reported, so the factory count and lowest tier that are passed
 * on already include the purchase.
 */
#include "economy/gold_mine/gold_factory_data_manager.hpp"

#include "backend/analytics/ga_manager.hpp"
#include "core/number/saturating.hpp"
#include "missions/mission_data_manager.hpp"
#include "missions/records/record_manager.hpp"

namespace gw {

std::shared_ptr<GoldFactoryData> GoldFactoryDataManager::AddGoldFactoryData() {
    auto factory = Instance->data->AddGoldFactoryData();
    RecordManager::UpdateConstructionRecord(NumberFactory(), MinTier());
    MissionDataManager::BuyFactory();
    GAManager::TrackBuyFactory(NumberFactory());
    return factory;
}

void GoldFactoryDataManager::UpgradeLine(GoldFactoryData& factory, FactoryLine line, int levels) {
    factory.Level(line) += levels;
    MissionDataManager::ChangeDailyMissionValue(DailyMissionName::upgradeLevel, levels);
    MissionDataManager::UpgradeFactoryDetail(static_cast<int>(line), levels);
    int& lifetimeLevels = MissionDataManager::Instance->recordData->upgradeFactoryTimes;
    // The lifetime total is a reference into the record data, so this updates it in place; it
    // stops at the limit of int instead of wrapping round.
    lifetimeLevels = SaturatingAdd(lifetimeLevels, levels);
    RecordManager::UpdateUpgradeFactoryRecord(lifetimeLevels);
}

void GoldFactoryDataManager::UpgradeTier(GoldFactoryData& factory) {
    if (!factory.UpgradeTier()) return;
    // The tier has already risen here: going from 1 to 2, missions are given 1 and analytics 2.
    MissionDataManager::UpgradeFactoryTier(factory.tier - 1);
    RecordManager::UpdateConstructionRecord(NumberFactory(), MinTier());
    GAManager::TrackUpgradeFactory(factory.tier);
}

void GoldFactoryDataManager::ReportDiamonds(int amount) {
    MissionDataManager::ChangeDailyMissionValue(DailyMissionName::farmDiamond, amount);
    MissionDataManager::ExploitedDiamond(amount);
}

}  // namespace gw
