/*
 * Tells the engine which component types the game has. Each helper in the unnamed namespace
 * registers the types of one area of the game, and RegisterGameComponents, the one function
 * visible outside, calls the helpers one after another. Game's constructor calls it when the
 * engine has been built and before the first scene is loaded. The helpers take nothing and return
 * nothing, so their whole effect lies in what the registration templates record. A new component
 * needs the header that declares it and a line in one group; each type is named once across all
 * the groups.
 */
#include "app/components.hpp"

#include "army/barrack/barrack_upgrade_display.hpp"
#include "army/barrack/get_army_panel.hpp"
#include "army/barrack/heavy_tank_recruitment_manager.hpp"
#include "army/barrack/heavy_tank_star_view.hpp"
#include "army/barrack/heavy_tank_up_level_control.hpp"
#include "army/barrack/heavy_tank_up_tier_control.hpp"
#include "army/barrack/heavy_tank_upgrade_view.hpp"
#include "army/barrack/heavy_tanks_list_display.hpp"
#include "army/barrack/panel_armies_upgrade_display.hpp"
#include "army/barrack/reset_level_tank_dialog.hpp"
#include "army/barrack/soldiers_upgrade_display.hpp"
#include "army/barrack/solider_upgrade_view.hpp"
#include "army/battle/battle_field_control.hpp"
#include "army/battle/item_drop_manager.hpp"
#include "army/battle/result_battle_manager.hpp"
#include "army/battle/wall_battle_field_control.hpp"
#include "army/camp/infor_zombie_panel.hpp"
#include "army/hud/battle_field_ui_manager.hpp"
#include "army/hud/battle_guide.hpp"
#include "army/hud/profile_board.hpp"
#include "army/hud/spawn_soldier_manager.hpp"
#include "army/hunt/gun_hunt_zombie_control.hpp"
#include "army/hunt/hunted_zombie_control.hpp"
#include "army/hunt/zombie_hunt_canvas_ui.hpp"
#include "army/hunt/zombie_hunt_competitor_control.hpp"
#include "army/hunt/zombie_hunt_scene_control.hpp"
#include "army/hunt/zombie_hunt_world_space.hpp"
#include "army/roster/battle_data_manager.hpp"
#include "army/units/bullet_control.hpp"
#include "army/units/gun_defense_control.hpp"
#include "army/units/heavy_tank_battle_field_manager.hpp"
#include "army/units/soldier_battle_field_manager.hpp"
#include "army/zombies/zombie_battle_field_general.hpp"
#include "army/zombies/zombie_battle_field_manager.hpp"
#include "backend/ads/ad_manager.hpp"
#include "backend/ads/ads_button.hpp"
#include "backend/cloud/cloud_manager.hpp"
#include "backend/cloud/pull_source_manager.hpp"
#include "backend/login/credential_dialog.hpp"
#include "backend/login/login_dialog.hpp"
#include "backend/login/login_display_manager.hpp"
#include "backend/login/login_watchers.hpp"
#include "backend/reminders/mobile_notification_manager_android.hpp"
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
#include "economy/boosts/item_store_manager.hpp"
#include "economy/boosts/panel_store_tech.hpp"
#include "economy/boosts/running_tech_display.hpp"
#include "economy/boosts/tech_data_manager.hpp"
#include "economy/boosts/tech_manager.hpp"
#include "economy/buildings/bot_view_panel.hpp"
#include "economy/buildings/building_data_manager.hpp"
#include "economy/buildings/buy_building_bot_view_panel.hpp"
#include "economy/buildings/construction_manager.hpp"
#include "economy/buildings/construction_site.hpp"
#include "economy/buildings/honorable_tw_control.hpp"
#include "economy/buildings/upgraded_construction_dialog.hpp"
#include "economy/buildings/upgraded_construction_manager.hpp"
#include "economy/cards/card_package_view.hpp"
#include "economy/cards/card_package_view_dialog.hpp"
#include "economy/cards/card_reveal.hpp"
#include "economy/cards/card_view.hpp"
#include "economy/cards/get_card_panel.hpp"
#include "economy/cards/reward_view_dialog.hpp"
#include "economy/gold_mine/factory_look.hpp"
#include "economy/gold_mine/factory_overlay.hpp"
#include "economy/gold_mine/gold_factory_control.hpp"
#include "economy/gold_mine/gold_factory_data_manager.hpp"
#include "economy/gold_mine/gold_mine_control.hpp"
#include "economy/gold_mine/gold_mine_upgrade_display.hpp"
#include "economy/gold_mine/gold_mine_upgrade_view.hpp"
#include "economy/gold_mine/infor_factory_dialog.hpp"
#include "economy/gold_mine/multiple_row.hpp"
#include "economy/gold_mine/panel_upgrade_control.hpp"
#include "economy/gold_mine/upgrade_factory_dialog.hpp"
#include "economy/resources/buy_resource_panel.hpp"
#include "economy/resources/resources_data_manager.hpp"
#include "events/calendar/event_countdown.hpp"
#include "events/calendar/events_dialog.hpp"
#include "events/calendar/onl_events_manager.hpp"
#include "events/calendar/panel_event_control.hpp"
#include "events/gift_codes/redeem_gift_code_dialog.hpp"
#include "events/gift_store/gift_store_control.hpp"
#include "events/gift_store/potion_gift_control.hpp"
#include "events/gift_store/tech_gift_control.hpp"
#include "events/reels/reel.hpp"
#include "events/slot_machine/slot_machine_control.hpp"
#include "events/slot_machine/slot_machine_reward_dialog.hpp"
#include "events/slot_machine/slot_prize_table.hpp"
#include "events/treasure/lucky_spinner_control.hpp"
#include "events/treasure/lucky_treasure_control.hpp"
#include "events/wheel/event_data_manager.hpp"
#include "events/wheel/noel_wheel_event_display.hpp"
#include "missions/benefits/benefit_reward_control.hpp"
#include "missions/benefits/daily_reward_base_control.hpp"
#include "missions/benefits/daily_reward_data_manager.hpp"
#include "missions/benefits/normal_reward_control.hpp"
#include "missions/benefits/offline_dialog.hpp"
#include "missions/benefits/online_reward_control.hpp"
#include "missions/daily/daily_mission_control.hpp"
#include "missions/daily/progress_daily_mission_dialog.hpp"
#include "missions/guides/main_mission_content.hpp"
#include "missions/intro/tutorial_control.hpp"
#include "missions/intro/tutorial_data_manager.hpp"
#include "missions/main/complete_main_mission_dialog.hpp"
#include "missions/main/main_mission_element_view.hpp"
#include "missions/main/main_mission_manager.hpp"
#include "missions/mission_data_manager.hpp"
#include "platform/engine/layout/layout.hpp"
#include "social/chat/chat_box_obj.hpp"
#include "social/chat/chat_data_manager.hpp"
#include "social/chat/chat_dialog.hpp"
#include "social/chat/chat_manager.hpp"
#include "social/chat/chat_message_view.hpp"
#include "social/chat/home_chat_link.hpp"
#include "social/chat/sticker_panel.hpp"
#include "social/chat/sub_channel_obj.hpp"
#include "social/players/change_user_ava_dialog.hpp"
#include "social/players/change_user_name_dialog.hpp"
#include "social/players/other_user_map_control.hpp"
#include "social/players/player_profile_dialog.hpp"
#include "social/players/player_profile_manager.hpp"
#include "social/players/profile_view.hpp"
#include "social/players/user_profile_dialog.hpp"
#include "social/worldmap/camera_world_map.hpp"
#include "social/worldmap/object_on_world_map.hpp"
#include "social/worldmap/search_world_map_panel.hpp"
#include "social/worldmap/world_ground.hpp"
#include "social/worldmap/world_map_control.hpp"
#include "social/worldmap/world_map_hud.hpp"
#include "ui/camera/camera_controller.hpp"
#include "ui/camera/focus_panel_manager.hpp"
#include "ui/city_map/city_map.hpp"
#include "ui/decorations/city_life.hpp"
#include "ui/decorations/gift_carriers.hpp"
#include "ui/decorations/map_gift.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/dialogs/normal_small_dialog.hpp"
#include "ui/effects/light_ui.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/effects/run_picture_anim.hpp"
#include "ui/effects/touch_screen_effect.hpp"
#include "ui/home/camera_main_menu.hpp"
#include "ui/home/fast_menu.hpp"
#include "ui/home/hud_slide.hpp"
#include "ui/home/information_control.hpp"
#include "ui/home/main_menu_control.hpp"
#include "ui/home/quick_chat_ticker.hpp"
#include "ui/home/tech_infor_board.hpp"
#include "ui/home/ui_main_menu_control.hpp"
#include "ui/home/user_manager.hpp"
#include "ui/input/back_key.hpp"
#include "ui/input/block_canvas.hpp"
#include "ui/input/click_2d_item.hpp"
#include "ui/input/swiping_manager.hpp"
#include "ui/notices/notice_text.hpp"
#include "ui/panels/full_size_panel_manager.hpp"
#include "ui/rewards/explosive_objects_effect.hpp"
#include "ui/rewards/money_effect.hpp"
#include "ui/rewards/money_up.hpp"
#include "ui/rewards/obj_in_bar.hpp"
#include "ui/settings/language_dialog.hpp"
#include "ui/settings/news_control.hpp"
#include "ui/settings/setting_dialog.hpp"
#include "ui/widgets/map_label.hpp"
#include "ui/widgets/price_button.hpp"
#include "ui/widgets/tab_row.hpp"

namespace gw {
namespace {

// Covers the headers under core. FirstSceneManager and DDOL have no header named after them in the
// list above, so they come in with another one. An include with no matching line in any group may
// still be needed for that reason.
void RegisterCore() {
    // Ties the type to the attribute name "word", where the lines below register by type alone.
    // MakeComponent is handed over as a function and not called, so no component is made here. The
    // compiler cannot compare the string with what layouts write, so a misspelling would still
    // build.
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

// Covers the headers under backend: cloud, login, reminders, wallet and ads.
void RegisterBackend() {
    RegisterComponent<PullSourceManager>();
    RegisterComponent<CloudManager>();
    RegisterComponent<LoginWatchers>();
    RegisterComponent<LoginDisplayManager>();
    RegisterComponent<LoginDialog>();
    RegisterComponent<CredentialDialog>();
    // Registered under no preprocessor condition although the name says Android, so the type has
    // to compile and link on every platform that builds this file, the desktop program included.
    RegisterComponent<MobileNotificationManagerAndroid>();
    RegisterComponent<UserAssetManager>();
    RegisterComponent<AdsButton>();
    RegisterComponent<AdManager>();
}

// Takes the parts of ui that are shared between screens: dialogs, panels, camera, input, effects,
// notices and widgets. The money effects of ui/rewards are here too and not in RegisterRewards,
// which is about cards and boosts.
void RegisterInterface() {
    // The second of the two types bound to an attribute, here "animation"; all the others go
    // through RegisterComponent. As with "word", the string has to stay the same as the one in the
    // layouts.
    RegisterComponentForAttribute("animation", MakeComponent<RunPictureAnim>);
    RegisterComponent<Dialog>();
    RegisterComponent<NormalSmallDialog>();
    // A template is given one type and has no means in C++ of finding the classes derived from it.
    // Registering a base such as this one therefore does not bring its subclasses along: a
    // subclass that layouts name needs a line of its own.
    RegisterComponent<FullSizePanel>();
    RegisterComponent<FullSizePanelManager>();
    RegisterComponent<CameraController>();
    RegisterComponent<FocusPanelManager>();
    RegisterComponent<BackKey>();
    RegisterComponent<SwipingManager>();
    RegisterComponent<LightUI>();
    RegisterComponent<TouchScreenEffect>();
    RegisterComponent<BlockCanvas>();
    RegisterComponent<Click2dItem>();
    RegisterComponent<NoticeText>();
    RegisterComponent<NoticeEffectManager>();
    RegisterComponent<ExplosiveObjectsEffect>();
    RegisterComponent<MoneyEffect>();
    RegisterComponent<MoneyUp>();
    RegisterComponent<ObjInBar>();
    RegisterComponent<MapLabel>();
    RegisterComponent<MapBubble>();
    RegisterComponent<HudShelter>();
    RegisterComponent<PriceButton>();
    RegisterComponent<TabRow>();
}

// Covers ui/home, ui/city_map, ui/decorations and ui/settings. The groups follow folders more than
// subjects: QuickChatTicker is here because it belongs to ui/home, while HomeChatLink is in
// RegisterSocial with the chat. Likewise CameraMainMenu is here, CameraController in
// RegisterInterface and CameraWorldMap in RegisterSocial.
void RegisterHome() {
    RegisterComponent<MainMenuControl>();
    RegisterComponent<CityMap>();
    RegisterComponent<CityLife>();
    // The five types from here to HelicopterEnvir have no header of their own name among the
    // includes. Search for the class, not for a file, to find where one is declared.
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
    RegisterComponent<CameraMainMenu>();
    RegisterComponent<InformationControl>();
    RegisterComponent<SettingDialog>();
    RegisterComponent<LanguageDialog>();
    RegisterComponent<LanguageGrid>();
    RegisterComponent<UpdateNewsDialog>();
    RegisterComponent<NewsControl>();
}

// Covers the buildings, gold mine and resources of economy. The other two economy folders, boosts
// and cards, make up RegisterRewards, so a new economy type goes to one of the two groups by its
// folder.
void RegisterCity() {
    RegisterComponent<BuildingDataManager>();
    RegisterComponent<ConstructionManager>();
    RegisterComponent<BuildConstructionControl>();
    RegisterComponent<AnimBuildTwControl>();
    RegisterComponent<BotViewPanel>();
    RegisterComponent<BuyBuildingBotViewPanel>();
    RegisterComponent<BuyResourcePanel>();
    RegisterComponent<UpgradedConstructionManager>();
    RegisterComponent<UpgradedConstructionDialog>();
    RegisterComponent<HonorableTwControl>();
    RegisterComponent<GoldFactoryDataManager>();
    RegisterComponent<FactoryLook>();
    RegisterComponent<FactoryOverlay>();
    RegisterComponent<GoldFactoryControl>();
    RegisterComponent<GoldMineControl>();
    RegisterComponent<GoldMineUpgradeDisplay>();
    RegisterComponent<GoldMineUpgradeView>();
    RegisterComponent<UpgradeFactoryDialog>();
    RegisterComponent<InforFactoryDialog>();
    // ArmySubPanel::ShowPanel reaches an object of this type through its static Instance and
    // switches off its bannerBtn. The barrack screens thus depend on a type of the gold mine
    // folder, which matters when either side is moved or changed.
    RegisterComponent<PanelUpgradeControl>();
    RegisterComponent<MultipleRow>();
    RegisterComponent<ResourcesDataManager>();
}

// Covers economy/boosts and economy/cards. Despite the name, the daily, weekly, online and offline
// rewards are not here but in RegisterGifts. RewardsView and RewardViewDialog differ by more than
// the ending: the first has an "s" after Reward, the second has none.
void RegisterRewards() {
    RegisterComponent<TechDataManager>();
    RegisterComponent<TechManager>();
    RegisterComponent<RunningTechDisplay>();
    RegisterComponent<ItemStoreManager>();
    RegisterComponent<PanelStoreTech>();
    RegisterComponent<CardView>();
    RegisterComponent<CardPackageView>();
    RegisterComponent<CardPackageViewDialog>();
    RegisterComponent<CardReveal>();
    RegisterComponent<GetCardPanel>();
    RegisterComponent<RewardsView>();
    RegisterComponent<RewardViewDialog>();
}

// Covers the folders of army except barrack and hunt, which have the next two groups. Soldiers,
// heavy tanks and zombies each have a BattleFieldManager and a BattleFieldControl, and both need a
// line, since registering one does nothing for the other. The managers have headers of their own
// name; the three controls do not.
void RegisterBattle() {
    RegisterComponent<BattleDataManager>();
    RegisterComponent<InforZombiePanel>();
    RegisterComponent<BattleFieldControl>();
    RegisterComponent<MapBattleFieldControl>();
    RegisterComponent<WallBattleFieldControl>();
    RegisterComponent<ItemDropManager>();
    RegisterComponent<ResultBattleManager>();
    RegisterComponent<BattleFieldUIManager>();
    RegisterComponent<BattleGuide>();
    RegisterComponent<ProfileBoard>();
    RegisterComponent<SpawnSoldierManager>();
    RegisterComponent<ArmiesBattleFieldManager>();
    RegisterComponent<BulletControl>();
    RegisterComponent<GunDefenseControl>();
    RegisterComponent<SoldierBattleFieldManager>();
    // Spelled Solider, while the manager on the line above is spelled Soldier. The spelling is
    // part of the identifier, so a text search for one misses the other, and renaming has to
    // follow each use.
    RegisterComponent<SoliderBattleFieldControl>();
    RegisterComponent<HeavyTankBattleFieldManager>();
    RegisterComponent<HeavyTankBattleFieldControl>();
    RegisterComponent<ZombieBattleFieldManager>();
    RegisterComponent<ZombieBattleFieldControl>();
    RegisterComponent<ZombieBattleFieldGeneral>();
}

// Covers army/barrack. ArmySubPanel, the base of the screens that open over the barrack, is in
// none of the groups; a screen built on it is registered under its own type. The two spellings
// occur here too, in SoldiersUpgradeDisplay and SoliderUpgradeView.
void RegisterBarrack() {
    RegisterComponent<HeavyTankStarView>();
    RegisterComponent<HeavyTankUpgradeView>();
    RegisterComponent<GetArmyPanel>();
    RegisterComponent<PanelArmiesUpgradeDisplay>();
    RegisterComponent<BarrackUpgradeDisplay>();
    RegisterComponent<SoldiersUpgradeDisplay>();
    RegisterComponent<SoliderUpgradeView>();
    RegisterComponent<HeavyTanksListDisplay>();
    RegisterComponent<HeavyTankRecruitmentManager>();
    RegisterComponent<HeavyTankUpLevelControl>();
    RegisterComponent<ResetLevelTankDialog>();
    RegisterComponent<HeavyTankUpTierControl>();
}

// Covers army/hunt. BetOption and ProfilePlayer carry no hint of the hunt in their names, so take
// care when naming new types in gw: two different classes with one name in the same namespace
// break the build or the program. ProfilePlayer is separate from ProfileBoard in RegisterBattle
// and ProfileView in RegisterSocial.
void RegisterHunt() {
    RegisterComponent<BetOption>();
    RegisterComponent<GunHuntZombieControl>();
    RegisterComponent<HuntedZombieControl>();
    RegisterComponent<ProfilePlayer>();
    RegisterComponent<ZombieHuntCanvasUI>();
    RegisterComponent<ZombieHuntCompetitorControl>();
    RegisterComponent<ZombieHuntSceneControl>();
    RegisterComponent<ZombieHuntWorldSpace>();
}

// Covers the daily, main, intro and guide folders of missions. DailyRewardDataManager is the one
// type from missions/benefits here; the controls and the dialog of that folder are in
// RegisterGifts.
void RegisterMissions() {
    RegisterComponent<DailyRewardDataManager>();
    RegisterComponent<MissionDataManager>();
    RegisterComponent<TutorialDataManager>();
    RegisterComponent<TutorialControl>();
    RegisterComponent<MainMissionContent>();
    RegisterComponent<MainMissionManager>();
    RegisterComponent<MainMissionElementView>();
    RegisterComponent<CompleteMainMissionDialog>();
    RegisterComponent<DailyMissionControl>();
    RegisterComponent<ProgressDailyMissionDialog>();
}

// Covers the events folders except gift_store and gift_codes, which RegisterGifts takes.
// EventDataManager comes from the wheel folder and OnlEventsManager from the calendar, so the
// similar names do not mean a shared place.
void RegisterEvents() {
    RegisterComponent<EventDataManager>();
    RegisterComponent<OnlEventsManager>();
    RegisterComponent<EventCountdown>();
    RegisterComponent<EventsDialog>();
    RegisterComponent<PanelEventControl>();
    RegisterComponent<NoelWheelEventDisplay>();
    RegisterComponent<Reel>();
    RegisterComponent<SlotMachineControl>();
    RegisterComponent<SlotMachineRewardDialog>();
    RegisterComponent<SlotPrizeTable>();
    RegisterComponent<LuckySpinnerControl>();
    RegisterComponent<LuckyTreasureControl>();
}

// Joins two areas: the reward controls of missions/benefits, and the gift store and gift codes of
// events. DailyRewardControl, WeeklyRewardControl and DiamondGiftControl have no header of their
// own name in the list above.
void RegisterGifts() {
    RegisterComponent<BenefitRewardControl>();
    RegisterComponent<DailyRewardControl>();
    RegisterComponent<WeeklyRewardControl>();
    RegisterComponent<OnlineRewardControl>();
    RegisterComponent<NormalRewardControl>();
    RegisterComponent<OfflineDialog>();
    RegisterComponent<GiftStoreControl>();
    RegisterComponent<TechGiftControl>();
    RegisterComponent<DiamondGiftControl>();
    RegisterComponent<PotionGiftControl>();
    RegisterComponent<RedeemGiftCodeDialog>();
}

// Covers social: chat, players and world map. The chat is split, with its two managers at the top
// and its dialog and views after the world map, so look in both places before adding or removing a
// chat type.
void RegisterSocial() {
    RegisterComponent<ChatDataManager>();
    RegisterComponent<ChatManager>();
    RegisterComponent<PlayerProfileManager>();
    RegisterComponent<ProfileView>();
    RegisterComponent<UserProfileDialog>();
    RegisterComponent<PlayerProfileDialog>();
    RegisterComponent<ChangeUserNameDialog>();
    RegisterComponent<ChangeUserAvaDialog>();
    RegisterComponent<WorldMapControl>();
    RegisterComponent<ZombieWorldMapControl>();
    RegisterComponent<ConstructionWorldMapControl>();
    RegisterComponent<WorldGround>();
    RegisterComponent<UserBuildingWorldMapManager>();
    RegisterComponent<OtherBuildingWorldMapManager>();
    RegisterComponent<ZombieWorldMap>();
    RegisterComponent<CameraWorldMap>();
    RegisterComponent<SearchWorldMapPanel>();
    // The digits belong to the type names. There is a 1 and a 3 and no 2 in any group, so the
    // numbers are not a run to be filled or counted.
    RegisterComponent<UICanvas1WorldMap>();
    RegisterComponent<UICanvas3WorldMap>();
    RegisterComponent<ChatDialog>();
    RegisterComponent<ChatBoxObj>();
    RegisterComponent<ChatMessageView>();
    RegisterComponent<StickerPanel>();
    RegisterComponent<SubChannelObj>();
    RegisterComponent<HomeChatLink>();
    RegisterComponent<OtherUserMapControl>();
}

}  // namespace

// Runs each group once, in this order. RegisterCore makes 11 registrations and RegisterBackend 10,
// so RunPictureAnim, the first of RegisterInterface, is the 22nd. A new group needs its call here
// as well: a helper that is defined but never called is still valid C++, and its types would stay
// unknown to layouts.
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
    RegisterGifts();
    RegisterSocial();
}

}  // namespace gw
