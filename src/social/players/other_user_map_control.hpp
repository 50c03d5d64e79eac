#pragma once

#include "platform/engine/scene/component.hpp"
#include "social/players/player_data.hpp"

namespace gw {

struct ConstructionType;

/// The scene of a visit: dresses the city plan as `PlayerProfileManager::currentPlayerId` has built it. Nothing in it
/// can be changed.
class OtherUserMapControl : public Component {
protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnMapDataReady(const PlayerProfileData& profile, const PlayerMapData& map);
    void InitDataPlayer(const PlayerProfileData& profile);
    void InitFactories(const std::vector<int>& tiers);
    /// `level` counts from 0.
    void AddConstruction(ConstructionType type, Vec2 position, int level);

    Handle<Object> city;
};

}  // namespace gw
