/*
 * Offers the game a plain function for each thing it reports, and keeps the analytics service out
 * of its callers' includes. The functions hold no state and return nothing, so a caller cannot
 * learn whether an event was accepted. InitializeAnalytics supplies the user id and sign-up method
 * that belong to the signed-in player.
 */
#pragma once

#include <string>
#include <string_view>

namespace gw {

// Declarations are enough here: Currency is passed by reference, and a scoped enum declared like
// this has int as its underlying type. The definitions must keep that type.
struct Currency;
enum class BuildingType;
enum class CardTechType;
enum class DailyMissionName;
enum class ResourceHouseType;

/// The game's analytics events. Nothing waits for one.
namespace GAManager {

/// Switches collection on, at each sign-in.
void InitializeAnalytics(std::string signUpMethod, std::string userId);

void Language(std::string_view language);
void Region(std::string_view region);
void BeginTutorial();
void EndTutorial();

void LevelUp(int level);
void EarnCurrency(const Currency& currency);
void SpendCurrency(const Currency& currency);

void TrackDailyMissionComplete(DailyMissionName missionType);
void TrackDailyMissionFail(DailyMissionName missionType);
void TrackDailyMissionChange(DailyMissionName missionType);
void TrackDoneMainMission(int chapter);
void TrackGetDailyReward(int dayNumber, int awardTimes);
void TrackAwardWeeklyReward(int weekNumber, int awardTimes);
void TrackGetVideoPackageReward(std::string_view packageName);

void TrackBuyFactory(int numberFactory);
void TrackUpgradeFactory(int tier);
void TrackBuildConstruction(BuildingType buildingType);
// The enum type alone selects between these two overloads.
void TrackUpgradeConstruction(BuildingType buildingType, int level);
void TrackUpgradeConstruction(ResourceHouseType resourceHouseType, int level);

void TrackSpinTreasure(int diamond);
void TrackUseSSRCard(CardTechType techType);
void TrackSpinSlotMachine(int numb, int predictedLevel);
void TrackWinSlotMachine(int numbPrize);
void TrackBuyPotionPack(int orderPack);

void TrackGetHeavyTank(int id);
void TrackUpgradeHeavyTank(int id, int level);
void TrackUpgradeHeavyTankTier(int tier);
void TrackGetSolider(int id);
void TrackUpgradeSolider(int id, int level);
void TrackBattleZombieLevel(int levelZombie, int difficultLv);

void TrackStickerPg(int id);
void TrackRoomChatName(std::string_view roomName);

}  // namespace GAManager
}  // namespace gw
