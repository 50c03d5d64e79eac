/*
 * Builds the city of the player being visited out of their stored profile and map. OnCreate finds
 * the parent object, and OnStart asks PlayerProfileManager for the data of `currentPlayerId`; when
 * it comes, OnMapDataReady fills in the host's panel and then places factories, buildings and
 * houses on the plots of CityPlan. The plan gives the positions, and the player's data gives the
 * tiers and levels. Without a city, the visit ends by loading the last scene.
 */
#include "social/players/other_user_map_control.hpp"

#include <fmt/format.h>

#include "core/app/game_controller.hpp"
#include "core/media/load_source.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "core/toolbox/routines.hpp"
#include "economy/buildings/construction_manager.hpp"
#include "economy/buildings/construction_type.hpp"
#include "economy/gold_mine/factory_look.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/render/sprite.hpp"
#include "social/players/player_profile_manager.hpp"
#include "ui/city_map/city_map.hpp"
#include "ui/city_map/city_plan.hpp"

namespace gw {
namespace {

/// The frames that move over a construction; empty for most.
std::string_view OverlayOf(ConstructionType type) {
    // Literals outlive the call, so the returned view stays valid.
    if (type == ConstructionType::Of(ResourceHouseType::Turbine)) return "city/turbine_blades";
    return type == ConstructionType::Of(BuildingType::Event) ? "city/xmas_lights" : "";
}

}  // namespace

void OtherUserMapControl::OnCreate() {
    city = Find("visitedCity");
    Find<Button>("homeBtn")->SetOnClick(this, [] { LoadSceneManager::LoadScene(LoadSceneManager::LastScene); });
}

void OtherUserMapControl::OnStart() {
    const auto dress = [this](const PlayerProfileData& profile, const PlayerMapData* city) {
        // A made-up city must not pass for the player's. The profile dialog reads the city before it leaves, and says
        // when it cannot, so this is only a guard.
        if (!city) return LoadSceneManager::LoadScene(LoadSceneManager::LastScene);
        OnMapDataReady(profile, *city);
    };
    PlayerProfileManager::GetPlayerMap(PlayerProfileManager::Instance->currentPlayerId, Guard(dress));
}

void OtherUserMapControl::OnMapDataReady(const PlayerProfileData& profile, const PlayerMapData& map) {
    InitDataPlayer(profile);
    InitFactories(map.factoryTiers);
    for (const CityPlan::Plot& plot : CityPlan::Get().buildings) {
        const auto type = static_cast<BuildingType>(plot.type);
        // This array is not indexed by the type itself: GetIndexUpgradeBuilding turns the type
        // into a slot.
        const int level = map.buildingUpgradeNumber[GetIndexUpgradeBuilding(type)];
        AddConstruction(ConstructionType::Of(type), plot.position, level);
    }
    for (const CityPlan::Plot& plot : CityPlan::Get().houses) {
        const auto type = static_cast<ResourceHouseType>(plot.type);
        // House levels are indexed by the type number directly; `at` throws for a plot type
        // outside 0 to 5 instead of reading past the six levels.
        AddConstruction(ConstructionType::Of(type), plot.position, map.resourceHouseUpgradeNumber.at(plot.type));
    }
}

void OtherUserMapControl::InitDataPlayer(const PlayerProfileData& profile) {
    Find("host")->SetActive(true);
    Find<Image>("host/avaImage")->SetPicture(LoadSource::Avatar(profile.avaId));
    Find<Text>("host/nameText")->SetText(profile.playerName);
    // Levels are stored from 0 and shown from 1, so a stored 4 reads "Lv.5".
    Find<Text>("host/levelText")->SetText(fmt::format("Lv.{}", profile.levelPlayer + 1));
}

void OtherUserMapControl::InitFactories(const std::vector<int>& tiers) {
    for (std::size_t slot = 0; slot < tiers.size(); ++slot) {
        // Tier n belongs to the plan's plot n. `at` throws if there are more tiers than plots,
        // which FactoryTiers in PlayerLookup avoids by cutting its list to the plan's length.
        Object* factory = CityMap::AddLayout(city, "gold_mine/look", CityPlan::Get().factories.at(slot));
        factory->Get<FactoryLook>()->Show(tiers[slot]);
    }
}

void OtherUserMapControl::AddConstruction(ConstructionType type, Vec2 position, int level) {
    Object* object = CityMap::AddLayout(city, "players/construction", position);
    object->name = NameOf(type);
    object->Find<Sprite>("body")->SetPicture(type.PictureName());
    object->Find<Text>("name")->SetText(
        fmt::format("{} (Lv.{})", ConstructionManager::NameConstruction(type), level + 1));
    // The frames loop, so they play in a task of their own instead of holding up the rest of the
    // city.
    if (const std::string_view frames = OverlayOf(type); !frames.empty()) {
        StartTask(Master::PlayAnimationFPS(object->Find<Sprite>("overlay"), LoadFrames(frames), GameController::fPS,
                                           {.isLoop = true}));
    }
}

}  // namespace gw
