/*
 * Builds the Main Building's list of upgrade tiles and lets others find a tile and scroll to it.
 * The tiles are created once, in a fixed order, and their position in listUpgradeLvTw is the index
 * that GetIndexConstruction returns and SetPosInList takes. Levels are filled in later, at start.
 */
#include "economy/buildings/upgraded_construction_manager.hpp"

#include <algorithm>

#include "core/media/music_manager.hpp"
#include "economy/buildings/building_manager.hpp"
#include "economy/buildings/construction_manager.hpp"
#include "economy/buildings/upgrade_lv_tw.hpp"
#include "economy/resources/resources_data.hpp"
#include "platform/engine/canvas/scroll_list.hpp"
#include "platform/engine/layout/layout.hpp"
#include "ui/home/main_menu_control.hpp"

namespace gw {

void UpgradedConstructionManager::OnCreate() {
    FullSizePanel::OnCreate();
    ConstructionManager::GetBuilding(BuildingType::MainBuilding)->twPanel = this;

    AddTile("buildings/main_tile", "mainTile", ConstructionType::Of(BuildingType::MainBuilding));
    for (const ResourceHouseType type : allHouseTypes) AddTile("buildings/tile", "tiles", ConstructionType::Of(type));
    for (const BuildingType type : upgradableBuildings) {
        // The Main Building already has its tile, with a layout and parent of its own, so it is
        // skipped here to avoid a second one.
        if (type != BuildingType::MainBuilding) AddTile("buildings/tile", "tiles", ConstructionType::Of(type));
    }
}

void UpgradedConstructionManager::AddTile(std::string_view layout, std::string_view parentId, ConstructionType type) {
    listUpgradeLvTw.emplace_back(Instantiate(layout, Find(parentId))->Add<UpgradeLvTw>(type));
}

// Each UpdateLv also raises AfterUpdateInfor, so listeners hear of every listed construction once
// as the scene starts.
void UpgradedConstructionManager::OnStart() {
    for (UpgradeLvTw* tile : listUpgradeLvTw) tile->UpdateLv();
}

int UpgradedConstructionManager::StartOrder() const {
    return MainMenuControl::afterStartUp;
}

void UpgradedConstructionManager::OpenPanel(bool anim) {
    MusicManager::PlaySound("click_garage");
    FullSizePanel::OpenPanel(anim);
}

// Compares whole ConstructionType values, including the field that the kind does not use. Values
// made with ConstructionType::Of leave that field at its default and so match.
int UpgradedConstructionManager::GetIndexConstruction(ConstructionType type) const {
    const auto found =
        std::ranges::find(listUpgradeLvTw, type, [](const auto& tile) { return tile->constructionType; });
    return found == listUpgradeLvTw.end() ? -1 : static_cast<int>(found - listUpgradeLvTw.begin());
}

// The index must be a valid one. Passing on the -1 of GetIndexConstruction makes at() throw, so
// check for it first.
void UpgradedConstructionManager::SetPosInList(int index) {
    Find<ScrollList>("upgradeList")->ScrollTo(listUpgradeLvTw.at(index)->GetObject());
}

}  // namespace gw
