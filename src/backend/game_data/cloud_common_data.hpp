/*
 * Gathers the tuning figures of the game in one flat struct that can be copied whole, walked
 * member by member through Fields and judged by Check. Tables of a fixed size are std::array, so
 * their length is part of the type. The vectors take their length from the data, and Check tests
 * it for soldiers, tanks, rounds and online rewards. One shared instance is set through
 * SetGameData and read through GameData.
 */
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "army/stats/heavy_tanks_stats.hpp"
#include "army/stats/round_data.hpp"
#include "economy/boosts/techs_data.hpp"
#include "economy/buildings/building_data.hpp"
#include "economy/cards/card_package.hpp"
#include "economy/cards/card_stats.hpp"
#include "economy/gold_mine/factories_stats.hpp"
#include "economy/resources/resource_stats.hpp"
#include "missions/benefits/online_reward_stats.hpp"
#include "missions/daily/daily_mission_data.hpp"
#include "missions/main/main_mission_data.hpp"
#include "missions/records/records_data.hpp"

namespace gw {

/// All the tuning of the game, in ten modules. Each starts with the version text of its shipped copy.
struct CloudCommonData {
    // Bounds for the length of listRoundData: Check refuses a list of 59 rounds, and one of 101.
    static constexpr int minRoundCount = 60;
    static constexpr int maxRoundCount = 100;

    // Pulling a module from the database does not write its version text, so this member keeps the
    // value it was loaded with even after Install has replaced the figures below it. The same goes
    // for the other nine.
    std::string verSpinRate;
    // Rates that add up to 85, for example, leave 15 percent of the draws without a prize. The
    // position is the prize row, so the order of the seven matters.
    std::array<float, 7> slotMachineRate{};  ///< Percent by prize row; the rest of 100 loses.
    std::array<float, cardLevelCount> noFreeResearchTechRate{};
    std::array<float, cardLevelCount> freeResearchTechRate{};

    std::string verIdAds;
    std::string idBanner;
    std::string idInterstitial;
    std::string idVideo;
    int noAdsDiamond = 0;  ///< The price of skipping an ad.

    std::string verArmies;
    std::vector<SoliderStats> listSolidersStats;       ///< By id.
    // Check also wants at least one tank of rareLevel 0 and one of rareLevel 1, so that a draw of
    // either rarity has a tank to give.
    std::vector<HeavyTanksStats> listHeavyTanksStats;  ///< By id.
    WallStats wallStats;
    GunStats gunStats;
    BattleFieldStats battleFieldStats;
    UpgradeArmiesStats upgradeArmiesStats;

    std::string verZombies;
    // Unlike the army tables, these two are not indexed by id: a zombie may be at any position in
    // either one. Check makes sure that each id from 0 to zombieKindCount - 1 occurs at least once
    // across both.
    std::vector<MelleZombiesStats> listMelleZombiesStats;
    std::vector<RangeZombiesStats> listRangeZombiesStats;
    UpgradeZombiesStats upgradeZombiesStats;

    std::string verRound;
    std::vector<RoundData> listRoundData;  ///< By zombie level.

    // The members of this module are flat here, while the database nests the resource houses and
    // the buildings in nodes of their own.
    std::string verConstruction;
    FactoriesStats factoriesStats;
    ResourceStats speedUpResStats;  ///< Food, electric and oil.
    ResourceStats bloodResStats;
    ResourceStatsDefault protectResStats;  ///< Iron.
    BuildingStats barrackStats;
    BuildingStats techStats;
    BuildingStats survivorsStats;
    BuildingStats benefitStats;
    BuildingStats giftStats;
    BuildingStats mainStats;

    std::string verReward;
    int dailyRewardId = 0;
    int weeklyRewardId = 0;
    int notiRewardId = 0;
    int tutorialRewardId = 0;
    std::array<VideoRewardCardPackage, videoPackageCount> listVideoRewardPgDatas;
    std::vector<CardPackage> listPackageReward;
    std::vector<OnlineRewardStats> listOnlineRewardStats;  ///< Never empty.
    // Pulling the reward module replaces its listNormalIds alone; anything else in it keeps its
    // earlier value.
    DailyMissionRewardStats dailyMissionRewardStats;

    std::string verCardStats;
    // Slot i belongs to the CardTechType of value i, and the next table follows CurrencyType in
    // the same way. A reordered enum therefore changes which slot a card uses.
    std::array<TechCardStats, cardTechTypeCount> techCardStats;
    std::array<CurrencyCardStats, currencyTypeCount> currencyCardStats;

    std::string verMissionStats;
    std::array<MainMissionChapterStats, chapterCount> mainMissionChapterStats;
    std::array<RecordsStats, recordCount> recordsStats;

    std::string verChatConf;
    std::vector<std::string> listAsiaDefaultChannels;
    std::vector<std::string> listEuDefaultChannels;
    std::vector<std::string> listUsDefaultChannels;
    int timePerMess = 0;   ///< Seconds between two messages.
    int stickerPrice = 0;  ///< Diamonds for a page.

    /// The file of the copy that ships with the game, in the assets' "Data" folder.
    static constexpr std::string_view shippedFileName = "common_data.json";
    /// Loads and checks the copy that ships with the game. Throws DataError.
    static CloudCommonData LoadShipped(const std::filesystem::path& assetsFolder);

    // Hands a visitor the key and the member pointer of each data member, whatever the visitor's
    // type. A new member has to be listed here too, or no visitor will meet it, and a changed key
    // no longer matches data stored under the old one.
    static void Fields(auto& field) {
        field("verSpinRate", &CloudCommonData::verSpinRate);
        field("slotMachineRate", &CloudCommonData::slotMachineRate);
        field("noFreeResearchTechRate", &CloudCommonData::noFreeResearchTechRate);
        field("freeResearchTechRate", &CloudCommonData::freeResearchTechRate);
        field("verIdAds", &CloudCommonData::verIdAds);
        field("idBanner", &CloudCommonData::idBanner);
        field("idInterstitial", &CloudCommonData::idInterstitial);
        field("idVideo", &CloudCommonData::idVideo);
        field("noAdsDiamond", &CloudCommonData::noAdsDiamond);
        field("verArmies", &CloudCommonData::verArmies);
        field("listSolidersStats", &CloudCommonData::listSolidersStats);
        field("listHeavyTanksStats", &CloudCommonData::listHeavyTanksStats);
        field("wallStats", &CloudCommonData::wallStats);
        field("gunStats", &CloudCommonData::gunStats);
        field("battleFieldStats", &CloudCommonData::battleFieldStats);
        field("upgradeArmiesStats", &CloudCommonData::upgradeArmiesStats);
        field("verZombies", &CloudCommonData::verZombies);
        field("listMelleZombiesStats", &CloudCommonData::listMelleZombiesStats);
        field("listRangeZombiesStats", &CloudCommonData::listRangeZombiesStats);
        field("upgradeZombiesStats", &CloudCommonData::upgradeZombiesStats);
        field("verRound", &CloudCommonData::verRound);
        field("listRoundData", &CloudCommonData::listRoundData);
        field("verConstruction", &CloudCommonData::verConstruction);
        field("factoriesStats", &CloudCommonData::factoriesStats);
        field("speedUpResStats", &CloudCommonData::speedUpResStats);
        field("bloodResStats", &CloudCommonData::bloodResStats);
        field("protectResStats", &CloudCommonData::protectResStats);
        field("barrackStats", &CloudCommonData::barrackStats);
        field("techStats", &CloudCommonData::techStats);
        field("survivorsStats", &CloudCommonData::survivorsStats);
        field("benefitStats", &CloudCommonData::benefitStats);
        field("giftStats", &CloudCommonData::giftStats);
        field("mainStats", &CloudCommonData::mainStats);
        field("verReward", &CloudCommonData::verReward);
        field("dailyRewardId", &CloudCommonData::dailyRewardId);
        field("weeklyRewardId", &CloudCommonData::weeklyRewardId);
        field("notiRewardId", &CloudCommonData::notiRewardId);
        field("tutorialRewardId", &CloudCommonData::tutorialRewardId);
        field("listVideoRewardPgDatas", &CloudCommonData::listVideoRewardPgDatas);
        field("listPackageReward", &CloudCommonData::listPackageReward);
        field("listOnlineRewardStats", &CloudCommonData::listOnlineRewardStats);
        field("dailyMissionRewardStats", &CloudCommonData::dailyMissionRewardStats);
        field("verCardStats", &CloudCommonData::verCardStats);
        field("techCardStats", &CloudCommonData::techCardStats);
        field("currencyCardStats", &CloudCommonData::currencyCardStats);
        field("verMissionStats", &CloudCommonData::verMissionStats);
        field("mainMissionChapterStats", &CloudCommonData::mainMissionChapterStats);
        field("recordsStats", &CloudCommonData::recordsStats);
        field("verChatConf", &CloudCommonData::verChatConf);
        field("listAsiaDefaultChannels", &CloudCommonData::listAsiaDefaultChannels);
        field("listEuDefaultChannels", &CloudCommonData::listEuDefaultChannels);
        field("listUsDefaultChannels", &CloudCommonData::listUsDefaultChannels);
        field("timePerMess", &CloudCommonData::timePerMess);
        field("stickerPrice", &CloudCommonData::stickerPrice);
    }
    /// No check spans two modules, so that they can be replaced in any order.
    void Check() const;
};

/// The game data of this run, which every formula reads. Empty until it is set.
const CloudCommonData& GameData();
// Replaces the contents of the one instance, which stays where it is. A reference obtained from
// GameData() therefore shows the new data, but pointers, references and iterators into its old
// vectors must not be kept across this call.
void SetGameData(CloudCommonData data);

}  // namespace gw
