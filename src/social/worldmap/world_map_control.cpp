/*
 * Turns the plan of the map into camps and bases. The ground is laid first, since placing a layout
 * needs its tiles, and then each control fills its list from the planned places. The start
 * handlers read those lists, and set up only the player's own base and what is flagged as seen
 * before.
 */
#include "social/worldmap/world_map_control.hpp"

#include "backend/game_data/cloud_common_data.hpp"
#include "social/players/player_profile_manager.hpp"
#include "social/worldmap/object_on_world_map.hpp"
#include "social/worldmap/world_ground.hpp"

namespace gw {

// A camp's order number is its index into the 300 flags, and `test` throws past the end. At three
// camps a round, there is room for 100 rounds.
static_assert(CloudCommonData::maxRoundCount * campsPerLevel <= ZombieWorldMapControl::maxCampCount);

void ZombieWorldMapControl::Populate(WorldGround& ground, const std::vector<Vec2>& places) {
    for (const Vec2 place : places) {
        auto* camp = ground.Place("world/camp", place)->Get<ZombieWorldMap>();
        // The index in the list, taken before the camp is added. Places come nearest first, so
        // camps 0 to 2, those of level 0, stand closest to the player's base.
        camp->orderNumber = static_cast<int>(listZombie.size());
        listZombie.emplace_back(camp);
    }
}

void ZombieWorldMapControl::OnStart() {
    for (ZombieWorldMap* camp : listZombie) {
        if (isZombieLoaded.test(camp->orderNumber)) camp->SetupObject();
    }
}

void ConstructionWorldMapControl::Populate(WorldGround& ground, const std::vector<Vec2>& places) {
    // The plan leaves the origin free of camps and other bases for this one.
    userBuilding = ground.Place("world/own_base", {0, 0})->Get<UserBuildingWorldMapManager>();
    for (const Vec2 place : places) {
        auto* base = ground.Place("world/other_base", place)->Get<OtherBuildingWorldMapManager>();
        base->recentIndex = otherPlayerBuilding.size();
        otherPlayerBuilding.emplace_back(base);
    }
}

void ConstructionWorldMapControl::OnStart() {
    userBuilding->SetupObject();
    for (OtherBuildingWorldMapManager* base : otherPlayerBuilding) {
        if (base->IsViewed()) base->SetupObject();
    }
}

int WorldMapControl::LevelCount() {
    return static_cast<int>(GameData().listRoundData.size());
}

void WorldMapControl::OnCreate() {
    const WorldPlan plan = WorldPlan::Make(LevelCount() * campsPerLevel, PlayerProfileManager::minRecentCount);
    WorldGround& ground = *Find<WorldGround>("ground");
    ground.Lay(plan);
    ZombieWorldMapControl::Instance->Populate(ground, plan.camps);
    ConstructionWorldMapControl::Instance->Populate(ground, plan.bases);
}

}  // namespace gw
