#include "app/components.hpp"

#include "army/roster/battle_data_manager.hpp"
#include "backend/ads/ads_button.hpp"
#include "backend/cloud/cloud_manager.hpp"
#include "backend/cloud/pull_source_manager.hpp"
#include "backend/login/login_display_manager.hpp"
#include "backend/login/login_watchers.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/app/game_controller.hpp"
#include "core/app/internet_checker.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/language/language_manager.hpp"
#include "core/language/text_run_hozirontal.hpp"
#include "core/media/music_manager.hpp"
#include "core/media/video_player_manager.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "core/time/world_clock_manager.hpp"
#include "economy/boosts/tech_data_manager.hpp"
#include "economy/boosts/tech_manager.hpp"
#include "economy/buildings/building_data_manager.hpp"
#include "economy/gold_mine/gold_factory_data_manager.hpp"
#include "economy/resources/resources_data_manager.hpp"
#include "events/wheel/event_data_manager.hpp"
#include "missions/benefits/daily_reward_data_manager.hpp"
#include "missions/intro/tutorial_data_manager.hpp"
#include "missions/mission_data_manager.hpp"
#include "platform/engine/layout/layout.hpp"
#include "social/chat/chat_data_manager.hpp"
#include "social/chat/chat_manager.hpp"
#include "ui/city_map/city_map.hpp"
#include "ui/decorations/city_life.hpp"
#include "ui/decorations/gift_carriers.hpp"
#include "ui/decorations/map_gift.hpp"
#include "ui/home/fast_menu.hpp"
#include "ui/home/hud_slide.hpp"
#include "ui/home/main_menu_control.hpp"
#include "ui/home/quick_chat_ticker.hpp"
#include "ui/home/tech_infor_board.hpp"
#include "ui/home/ui_main_menu_control.hpp"
#include "ui/home/user_manager.hpp"

namespace gw {
namespace {

void RegisterCore() {
    RegisterComponentForAttribute("word", MakeComponent<ChangeTextLanguageControl>);
    RegisterComponent<GameController>();
    RegisterComponent<FirstSceneManager>();
    RegisterComponent<DDOL>();
    RegisterComponent<InternetChecker>();
    RegisterComponent<LanguageManager>();
    RegisterComponent<TextRunHozirontal>();
    RegisterComponent<MusicManager>();
    RegisterComponent<VideoPlayerManager>();
    RegisterComponent<LoadSceneManager>();
    RegisterComponent<WorldClockManager>();
}

void RegisterBackend() {
    RegisterComponent<PullSourceManager>();
    RegisterComponent<CloudManager>();
    RegisterComponent<LoginWatchers>();
    RegisterComponent<LoginDisplayManager>();
    RegisterComponent<UserAssetManager>();
    RegisterComponent<AdsButton>();
}

void RegisterInterface() {}

void RegisterHome() {
    RegisterComponent<MainMenuControl>();
    RegisterComponent<CityMap>();
    RegisterComponent<CityLife>();
    RegisterComponent<SoliderEnvir>();
    RegisterComponent<ZombieEnvironment>();
    RegisterComponent<SandController>();
    RegisterComponent<TrainEnvir>();
    RegisterComponent<HelicopterEnvir>();
    RegisterComponent<MapGift>();
    RegisterComponent<HudSlide>();
    RegisterComponent<UIMainMenuControl>();
    RegisterComponent<TechInforBoard>();
    RegisterComponent<QuickChatTicker>();
    RegisterComponent<FastMenu>();
    RegisterComponent<UserManager>();
}

void RegisterCity() {
    RegisterComponent<BuildingDataManager>();
    RegisterComponent<GoldFactoryDataManager>();
    RegisterComponent<ResourcesDataManager>();
}

void RegisterRewards() {
    RegisterComponent<TechDataManager>();
    RegisterComponent<TechManager>();
}

void RegisterBattle() {
    RegisterComponent<BattleDataManager>();
}

void RegisterBarrack() {}

void RegisterHunt() {}

void RegisterMissions() {
    RegisterComponent<DailyRewardDataManager>();
    RegisterComponent<MissionDataManager>();
    RegisterComponent<TutorialDataManager>();
}

void RegisterEvents() {
    RegisterComponent<EventDataManager>();
}

void RegisterSocial() {
    RegisterComponent<ChatDataManager>();
    RegisterComponent<ChatManager>();
}

}  // namespace

void RegisterGameComponents() {
    RegisterCore();
    RegisterBackend();
    RegisterInterface();
    RegisterHome();
    RegisterCity();
    RegisterRewards();
    RegisterBattle();
    RegisterBarrack();
    RegisterHunt();
    RegisterMissions();
    RegisterEvents();
    RegisterSocial();
}

}  // namespace gw
