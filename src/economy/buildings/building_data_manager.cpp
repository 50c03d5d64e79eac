/*
 * Raises a stored level and publishes the new effect before it raises the event, so listeners
 * already read the new value; for MainBuilding the level then goes to the records.
 */
#include "economy/buildings/building_data_manager.hpp"

#include "economy/buildings/building_manager.hpp"
#include "missions/records/record_manager.hpp"

namespace gw {

void BuildingDataManager::UpgradeBuilding(BuildingType type) {
    Instance->data->UpgradeBuilding(type);
    UpdateEffectBuilding(type);
    AfterUpgradeBuilding.Raise(type);
    if (type == BuildingType::MainBuilding) RecordManager::UpdateCommandRecord(Instance->data->UpgradeNumber(type));
}

void BuildingDataManager::UpdateEffectBuilding(BuildingType type) {
    BuildingManager::SetEffectBuilding(type, Instance->data->EffectBuilding(type));
}

}  // namespace gw
