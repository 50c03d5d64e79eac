/*
 * Brings the sites of the world map to life: the player's base, other players' bases and zombie
 * camps. Each site hears where the camera stops and, if that is near enough, runs its own `Load`,
 * which gathers the data and calls `Reveal` to show name, level and animation. Taps go to the
 * `OnTap` of the kind of site, which opens the matching dialog or panel.
 */
#include "social/worldmap/object_on_world_map.hpp"

#include <fmt/format.h>

#include "army/camp/infor_zombie_panel.hpp"
#include "army/roster/battle_data_manager.hpp"
#include "backend/game_data/cloud_common_data.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/app/game_controller.hpp"
#include "core/save/local_data_manager.hpp"
#include "core/toolbox/routines.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/render/sprite.hpp"
#include "social/players/player_profile_manager.hpp"
#include "social/worldmap/world_map_control.hpp"
#include "social/worldmap/world_plan.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/input/click_2d_item.hpp"

namespace gw {
namespace {

/// How near the camera must stop, along each axis.
constexpr Vec2 reach{15, 20};
constexpr int baseColourCount = 4;
constexpr Color openCampColor = Color::Hex(0x8fd64a);
constexpr Color closedCampColor = Color::Hex(0xff7860);

}  // namespace

void ObjectOnWorldMap::OnCreate() {
    animated = Find<Sprite>("animated");
    Find<Click2dItem>("body")->OnClick.Subscribe(this, &ObjectOnWorldMap::OnTap);
    WorldMapControl::OnCheckNearObj.Subscribe(this, &ObjectOnWorldMap::ActionOnCheckObj);
}

void ObjectOnWorldMap::ActionOnCheckObj(Vec2 cameraPosition) {
    const Vec2 distance = glm::abs(cameraPosition - GetObject()->Position());
    // Both axes must be within reach, and the limit itself is outside: from a camera at 0, 0 a
    // site at 14, 19 wakes, but one at 15, 0 does not.
    if (distance.x < reach.x && distance.y < reach.y) SetupObject();
}

void ObjectOnWorldMap::SetupObject() {
    // Set from the result, so a site whose `Load` gave false tries again at the next stop nearby.
    if (!isLoaded) isLoaded = Load();
}

void ObjectOnWorldMap::Reveal(std::string_view name, int level, std::string_view frames) {
    Find<Text>("nameText")->SetText(name);
    Find<Text>("levelText")->SetText(std::to_string(level + 1));
    TweenManager::ScaleOpen(Find("body"));
    loop = LoadFrames(frames);
    Animate();
}

void ObjectOnWorldMap::Animate() {
    // `OnEnable` also comes before the site has loaded, when there are no frames yet. Once
    // `Reveal` has stored them, enabling the site again restarts the loop.
    if (!loop.empty()) StartTask(Master::PlayAnimationFPS(animated, loop, GameController::fPS, {.isLoop = true}));
}

bool UserBuildingWorldMapManager::Load() {
    Reveal(LocalDataManager::localUserName, UserAssetManager::Instance->data->level, "world/shield_own");
    // The profile that it opens can rename the player.
    Dialog::OnAllDialogsClose.Subscribe(this,
                                        [this] { Find<Text>("nameText")->SetText(LocalDataManager::localUserName); });
    return true;
}

void UserBuildingWorldMapManager::OnTap() {
    Dialog::OpenUserProfileDialog();
}

bool OtherBuildingWorldMapManager::IsViewed() const {
    const auto& ids = PlayerProfileManager::Instance->listRecentId;
    // The list can be shorter than the number of bases, or still empty; a base without a player
    // counts as not viewed.
    return recentIndex < ids.size() && PlayerProfileManager::IsViewed(ids[recentIndex]);
}

bool OtherBuildingWorldMapManager::Load() {
    const auto& ids = PlayerProfileManager::Instance->listRecentId;
    // The list is empty until its first read is answered, so the base stays dormant and is tried
    // again later.
    if (recentIndex >= ids.size()) return false;
    // Copied, because the list can be rebuilt while this base stands on the map.
    playerId = ids[recentIndex];
    const int colour = Scatter(static_cast<int>(recentIndex), baseColourCount);
    Find<Sprite>("building")->SetPicture(fmt::format("world/base/{}", colour));
    // Whether the player is real makes no difference here, since a made-up one has a name and a
    // level to show as well.
    const auto show = [this](bool, const PlayerProfileData& profile) {
        playerName = profile.playerName;
        avaId = profile.avaId;
        Reveal(playerName, profile.levelPlayer, "world/shield_other");
    };
    PlayerProfileManager::GetPlayerProfile(playerId, Guard(show));
    // The answer may still be on its way, but the ask has been made, and later stops must not
    // repeat it.
    return true;
}

void OtherBuildingWorldMapManager::OnTap() {
    Dialog::OpenPlayerProfileDialog(playerId, playerName, avaId);
}

int ZombieWorldMap::LevelRound() const {
    // Camps of one level stand next to each other. With 4 camps to a level, for example, order 9
    // is level 2, and its remainder of 1 picks the camp's picture in `Load`.
    return orderNumber / campsPerLevel;
}

bool ZombieWorldMap::Load() {
    ZombieWorldMapControl::isZombieLoaded.set(orderNumber);
    const int level = LevelRound();
    const int bossId = GameData().listRoundData[level].bossData.id;
    Find<Sprite>("building")->SetPicture(fmt::format("world/camp/{}", orderNumber % campsPerLevel));
    // The colour is chosen once, at waking, from whether the level can be attacked at that moment.
    Find<Text>("levelText")->SetColor(BattleDataManager::IsAvailableAttack(level) ? openCampColor : closedCampColor);
    animated->SetFlipX(orderNumber % 2 == 1);
    Reveal(BaseZombiesStats::ShownName(bossId), level, fmt::format("camp_zombies/{}/idle", bossId));
    return true;
}

void ZombieWorldMap::OnTap() {
    InforZombiePanel::Instance->OpenInforZombiePanel(LevelRound(), Find<Text>("nameText")->GetText(),
                                                     GetObject()->WorldPosition());
}

}  // namespace gw
