/*
 * Turns game events into calls to the analytics service. The public functions pick an event name,
 * wrap their arguments with Value and pass them to Log, which looks up the service afresh through
 * Online(). Several functions share one event name, so the parameter name is often what tells
 * their reports apart. Renaming an event or parameter therefore splits or merges what is counted
 * together. InitializeAnalytics goes to the service directly, since it sets up the user and
 * reports no event.
 */
#include "backend/analytics/ga_manager.hpp"

#include <fmt/format.h>

#include "core/app/online.hpp"
#include "economy/buildings/building_data.hpp"
#include "economy/cards/reward_card.hpp"
#include "economy/resources/resource_stats.hpp"
#include "missions/daily/daily_mission_data.hpp"

namespace gw::GAManager {
namespace {

using online::Analytics;
using online::AnalyticsParameter;

// Widens to 64 bits, so that the braces pick the integer form of the parameter.
AnalyticsParameter Value(std::string name, int value) {
    return {std::move(name), std::int64_t{value}};
}

// Copies the text, so the parameter does not depend on what the view pointed to.
AnalyticsParameter Value(std::string name, std::string_view value) {
    return {std::move(name), std::string(value)};
}

// Takes any number of parameters, including none, as BeginTutorial does.
template <class... Parameters>
void Log(std::string_view event, Parameters... parameters) {
    Online().analytics.LogEvent(event, {std::move(parameters)...});
}

}  // namespace

void InitializeAnalytics(std::string signUpMethod, std::string userId) {
    Analytics& analytics = Online().analytics;
    analytics.SetCollectionEnabled(true);
    analytics.SetUserProperty(Analytics::signUpMethod, std::move(signUpMethod));
    analytics.SetUserId(std::move(userId));
}

void Language(std::string_view language) {
    Log(Analytics::selectContent, Value("language_choice", language));
}

void Region(std::string_view region) {
    Log(Analytics::selectContent, Value("region_choice", region));
}

void BeginTutorial() {
    Log(Analytics::tutorialBegin);
}

void EndTutorial() {
    Log(Analytics::tutorialComplete);
}

// The level_up event is also used for buildings, heavy tanks and soldiers; only the parameter name
// marks this one as the player's level.
void LevelUp(int level) {
    Log(Analytics::levelUp, Value("level_of_user", level));
}

// Sends the amount as DisplayNumber gives it, not the stored amount itself. SpendCurrency does the
// same, which keeps the two comparable.
void EarnCurrency(const Currency& currency) {
    Log(Analytics::earnVirtualCurrency, Value("currency_type", NameOf(currency.type)),
        Value("amount", currency.amount.DisplayNumber()));
}

void SpendCurrency(const Currency& currency) {
    Log(Analytics::spendVirtualCurrency, Value("currency_type", NameOf(currency.type)),
        Value("amount", currency.amount.DisplayNumber()));
}

// The three outcomes of a daily mission share one event: the outcome is the parameter's name and
// the mission its value.
void TrackDailyMissionComplete(DailyMissionName missionType) {
    Log("daily_mission", Value("complete", NameOf(missionType)));
}

void TrackDailyMissionFail(DailyMissionName missionType) {
    Log("daily_mission", Value("fail", NameOf(missionType)));
}

void TrackDailyMissionChange(DailyMissionName missionType) {
    Log("daily_mission", Value("change", NameOf(missionType)));
}

void TrackDoneMainMission(int chapter) {
    Log("main_mission", Value("complete", chapter));
}

void TrackGetDailyReward(int dayNumber, int awardTimes) {
    Log("reward", Value("day", dayNumber), Value("award_times", awardTimes));
}

void TrackAwardWeeklyReward(int weekNumber, int awardTimes) {
    Log("reward", Value("week", weekNumber), Value("award_times", awardTimes));
}

void TrackGetVideoPackageReward(std::string_view packageName) {
    Log("reward", Value("ad_video", packageName));
}

void TrackBuyFactory(int numberFactory) {
    Log(Analytics::unlockAchievement, Value("factory", numberFactory));
}

void TrackUpgradeFactory(int tier) {
    Log(Analytics::unlockAchievement, Value("factory_upgrade", tier));
}

void TrackBuildConstruction(BuildingType buildingType) {
    Log(Analytics::unlockAchievement, Value("building", NameOf(buildingType)));
}

void TrackUpgradeConstruction(BuildingType buildingType, int level) {
    // Name and level are joined without a separator: a name X at level 3 is sent as "X3". The
    // temporary string lives until Value has copied it.
    Log(Analytics::levelUp, Value("upgrade_construction", fmt::format("{}{}", NameOf(buildingType), level)));
}

// Uses the same event and parameter as the building overload, so only the name inside the value
// separates the two kinds.
void TrackUpgradeConstruction(ResourceHouseType resourceHouseType, int level) {
    Log(Analytics::levelUp, Value("upgrade_construction", fmt::format("{}{}", NameOf(resourceHouseType), level)));
}

void TrackSpinTreasure(int diamond) {
    Log("tech", Value("diamond_spin", diamond));
}

void TrackUseSSRCard(CardTechType techType) {
    Log("tech", Value("very_rare_card", NameOf(techType)));
}

void TrackSpinSlotMachine(int numb, int predictedLevel) {
    Log("slot_machine", Value("play_time", numb), Value("predicted_level", predictedLevel));
}

void TrackWinSlotMachine(int numbPrize) {
    Log("slot_machine", Value("reward", numbPrize));
}

void TrackBuyPotionPack(int orderPack) {
    Log(Analytics::addPaymentInfo, Value("potion_package", orderPack));
}

void TrackGetHeavyTank(int id) {
    Log(Analytics::unlockAchievement, Value("heavy_tank", id));
}

void TrackUpgradeHeavyTank(int id, int level) {
    Log(Analytics::levelUp, Value("heavy_tank_level", level), Value("id", id));
}

void TrackUpgradeHeavyTankTier(int tier) {
    Log(Analytics::levelUp, Value("heavy_tank_tier", tier));
}

void TrackGetSolider(int id) {
    Log(Analytics::unlockAchievement, Value("solider", id));
}

// Here "solider" carries the level and "id" the unit, while in TrackGetSolider "solider" carries
// the id. The event name has to be read along with it.
void TrackUpgradeSolider(int id, int level) {
    Log(Analytics::levelUp, Value("solider", level), Value("id", id));
}

void TrackBattleZombieLevel(int levelZombie, int difficultLv) {
    Log("battle", Value("level_zombie", levelZombie), Value("mode", difficultLv));
}

void TrackStickerPg(int id) {
    Log("chat", Value("sticker_package", id));
}

void TrackRoomChatName(std::string_view roomName) {
    Log("chat", Value("room", roomName));
}

}  // namespace gw::GAManager
