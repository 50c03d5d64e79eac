/*
 * Creates the constructions of the home map and finds them again by type. OnCreate makes the
 * buildings and one house per saved record, and then subscribes to the events that set them up
 * later. Houses are kept in the order of `allHouseTypes` and, within a type, of their records;
 * both their places on the plan and their pairing with the records rest on that order.
 */
#include "economy/buildings/construction_manager.hpp"

#include <algorithm>

#include "core/language/language_manager.hpp"
#include "core/media/music_manager.hpp"
#include "economy/buildings/building_data_manager.hpp"
#include "economy/buildings/building_manager.hpp"
#include "economy/resources/resource_houses.hpp"
#include "economy/resources/resources_data_manager.hpp"
#include "ui/city_map/city_map.hpp"
#include "ui/city_map/city_plan.hpp"
#include "ui/home/main_menu_control.hpp"

namespace gw {
namespace {

// The order of creation, and so of `towers`. It does not affect where a building stands, as places
// are looked up by type. A type missing here would leave GetBuilding with nothing to find.
constexpr std::array towerOrder{BuildingType::TechCenter, BuildingType::Barrack, BuildingType::MainBuilding,
                                BuildingType::Survivor,   BuildingType::Gift,    BuildingType::Benefit,
                                BuildingType::Honorable,  BuildingType::Event};

void InitEffectBuilding() {
    // Honorable and Event are not in this list, as they have no level of their own.
    for (const BuildingType type : upgradableBuildings) BuildingDataManager::UpdateEffectBuilding(type);
}

ResourceHouseManagerBase* AddHouseComponent(Object* object, ResourceHouseType type) {
    // Tested first, so Hospital gets its own class whatever resource it belongs to.
    if (type == ResourceHouseType::Hospital) return object->Add<HospitalMainMapManager>();
    if (ResourceOf(type) == ResourceType::iron) return object->Add<SecurityMainMapManager>(type);
    return object->Add<EnergyHouseMainMapManager>(type);
}

}  // namespace

void ConstructionManager::OnCreate() {
    for (const BuildingType type : towerOrder) AddBuilding(type);
    for (const ResourceHouseType type : allHouseTypes) {
        const auto count = std::ssize(ResourcesDataManager::Instance->data->Houses(type));
        for (int index = 0; index < count; ++index) AddHouse(type, index);
    }
    MainMenuControl::OnTechAndConstructorEffect.Subscribe(this, InitEffectBuilding);
    MainMenuControl::SetUpAllFactories.Subscribe(this, &ConstructionManager::SetupTws);
    ResourcesDataManager::AfterInitResource.Subscribe(this, &ConstructionManager::RunResourceHouse);
}

void ConstructionManager::AddBuilding(BuildingType type) {
    const Vec2 position = CityPlan::Get().buildings.at(IndexOf(type)).position;
    Object* object = CityMap::AddLayout(GetObject(), "buildings/building", position);
    object->name = NameOf(type);
    if (type == BuildingType::Event) {
        // Kept in a field of its own as well, with its full type, since `towers` holds it as a
        // plain BuildingManager.
        xmasTree = object->Add<EventBuilding>();
        towers.emplace_back(xmasTree);
    } else {
        towers.emplace_back(object->Add<BuildingManager>(type));
    }
}

void ConstructionManager::AddHouse(ResourceHouseType type, int index) {
    // The number of houses made so far is the index of the next place: with three houses made, the
    // fourth takes place 3. `at` throws if the plan has fewer places than there are houses.
    const Vec2 position = CityPlan::Get().houses.at(resourceHouses.size()).position;
    Object* object = CityMap::AddLayout(GetObject(), "buildings/house", position);
    object->name = NameOf(type);
    if (ResourceOf(type) == ResourceType::iron) object->name += std::to_string(index);
    resourceHouses.emplace_back(AddHouseComponent(object, type));
}

void ConstructionManager::SetupTws() {
    for (BuildingManager* tower : towers) tower->SetupTw(false);
}

void ConstructionManager::RunResourceHouse() {
    auto house = resourceHouses.begin();
    for (const ResourceHouseType type : allHouseTypes) {
        // Walks houses and records in step. With one record of the first type and three of the
        // second, houses 1 to 3 go to the second type. The number of records per type must still
        // be what it was in OnCreate, or houses and records no longer match.
        for (const auto& record : ResourcesDataManager::Instance->data->Houses(type)) (*house++)->Setup(record);
    }
}

BuildingManager* ConstructionManager::GetBuilding(BuildingType type) {
    // The result is dereferenced without a test for the end, which holds because `towerOrder`
    // names all eight types.
    return *std::ranges::find(Instance->towers, type, [](const auto& tower) { return tower->twType; });
}

ResourceHouseManagerBase* ConstructionManager::GetHouse(ResourceHouseType type) {
    // Gives the first house of the type, even if there are several. The type needs at least one
    // saved record, since without one no house was made.
    return *std::ranges::find(Instance->resourceHouses, type, [](const auto& house) { return house->houseType; });
}

Construction* ConstructionManager::GetConstruction(ConstructionType type) {
    if (type.isResHouse) return GetHouse(type.houseType);
    return GetBuilding(type.buildingType);
}

float ConstructionManager::DecreaseTimePercentage() {
    float total = 0;
    for (const auto type : {ResourceHouseType::House, ResourceHouseType::Turbine, ResourceHouseType::Garage}) {
        // The cast relies on AddHouseComponent giving these three types an
        // EnergyHouseMainMapManager, so a change of class there must be followed here.
        // Coefficients of 5, 3 and 2 add up to 10.
        total += static_cast<const EnergyHouseMainMapManager*>(GetHouse(type))->currentEffectCoeff;
    }
    return total;
}

void ConstructionManager::ShowInforConstruction(bool show) {
    MusicManager::PlaySound("01_ClickNext");
    OnChangeInforCity.Raise(show);
}

std::string ConstructionManager::NameConstruction(ConstructionType type) {
    return LanguageManager::Translate({"construction name", std::string(NameOf(type))});
}

int ConstructionManager::LevelConstruction(ConstructionType type) {
    // Stored levels count from 0 and shown levels from 1, so a new player's building is at level
    // 1.
    if (type.isResHouse) return ResourcesDataManager::Instance->data->UpgradeNumber(type.houseType) + 1;
    // A building without levels would read Barrack's here, so callers check HasLevels first, as
    // Construction::UpdateName does.
    return BuildingDataManager::Instance->data->UpgradeNumber(type.buildingType) + 1;
}

std::string ConstructionManager::LevelText(ConstructionType type, int deltaLv) {
    // A stored level of 2 with a deltaLv of 1 gives "Lv.4".
    return "Lv." + std::to_string(LevelConstruction(type) + deltaLv);
}

}  // namespace gw
