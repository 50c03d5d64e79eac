/*
 * On creation, looks up the barrack and gives it BarrackUpgradeDisplay as its `twPanel`, so that
 * singleton's instance has to be set before this runs.
 */
#include "army/barrack/panel_armies_upgrade_display.hpp"

#include "army/barrack/barrack_upgrade_display.hpp"
#include "economy/buildings/building_manager.hpp"
#include "economy/buildings/construction_manager.hpp"

namespace gw {

void PanelArmiesUpgradeDisplay::OnCreate() {
    FullSizePanel::OnCreate();
    building = ConstructionManager::GetBuilding(BuildingType::Barrack);
    building->twPanel = BarrackUpgradeDisplay::Instance;
}

}  // namespace gw
