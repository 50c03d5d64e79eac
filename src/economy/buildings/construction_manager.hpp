#pragma once

#include <string>
#include <vector>

#include "economy/buildings/construction_type.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class BuildingManager;
class Construction;
class EventBuilding;
class ResourceHouseManagerBase;

/// Stands the buildings and the resource houses on the home map, and finds them for others.
class ConstructionManager : public Singleton<ConstructionManager> {
public:
    /// The setting that shows the labels of houses and factories.
    static inline Event<bool> OnChangeInforCity;

    /// Tech Center, Barrack, Main Building, Survivor Bar, Gift Store, and then the rest.
    std::vector<Handle<BuildingManager>> towers;
    /// In the order of the saved record.
    std::vector<Handle<ResourceHouseManagerBase>> resourceHouses;
    Handle<EventBuilding> xmasTree;

    static BuildingManager* GetBuilding(BuildingType type);
    /// The first house of a kind.
    static ResourceHouseManagerBase* GetHouse(ResourceHouseType type);
    static Construction* GetConstruction(ConstructionType type);

    /// By how many percent the stocked houses speed the factories up.
    static float DecreaseTimePercentage();
    static void ShowInforConstruction(bool show);

    /// In the player's language.
    static std::string NameConstruction(ConstructionType type);
    /// The level as it is shown, from 1.
    static int LevelConstruction(ConstructionType type);
    /// "Lv.3", for the level `deltaLv` ahead.
    static std::string LevelText(ConstructionType type, int deltaLv = 0);

protected:
    void OnCreate() override;

private:
    void AddBuilding(BuildingType type);
    void AddHouse(ResourceHouseType type, int index);
    void SetupTws();
    void RunResourceHouse();
};

}  // namespace gw
