#pragma once

#include <bitset>

#include "platform/engine/scene/component.hpp"

namespace gw {

class OtherBuildingWorldMapManager;
class UserBuildingWorldMapManager;
class WorldGround;
class ZombieWorldMap;

/// The camps of the world map.
class ZombieWorldMapControl : public Singleton<ZombieWorldMapControl> {
public:
    static constexpr std::size_t maxCampCount = 300;
    /// The camps that have been set up in this run. Later visits show them at once.
    static inline std::bitset<maxCampCount> isZombieLoaded;

    /// In level order, three to a level.
    std::vector<Handle<ZombieWorldMap>> listZombie;

    void Populate(WorldGround& ground, const std::vector<Vec2>& places);

protected:
    void OnStart() override;
};

/// The players' bases on the world map.
class ConstructionWorldMapControl : public Singleton<ConstructionWorldMapControl> {
public:
    Handle<UserBuildingWorldMapManager> userBuilding;
    /// Nearest first, like the real players in the list of recent ones.
    std::vector<Handle<OtherBuildingWorldMapManager>> otherPlayerBuilding;

    void Populate(WorldGround& ground, const std::vector<Vec2>& places);

protected:
    void OnStart() override;
};

/// Builds the world map, with three camps for each round of the game data.
class WorldMapControl : public Singleton<WorldMapControl> {
public:
    /// The camera has stopped at a place, and whatever is near it is set up.
    static inline Event<Vec2> OnCheckNearObj;

    static int LevelCount();

protected:
    void OnCreate() override;
};

}  // namespace gw
