/*
 * Groups a player's records behind shared pointers, so that they can be reset, handed around and
 * visited as one unit. Each pointer starts with a default record of its own, so a new struct can
 * be read at once without null checks. A change made through one copy shows in the others, until
 * `SetupDefault` gives one of them new records and so parts it from the rest. `Fields` hands each
 * key with its member pointer to a visitor, which decides what to do with the pair.
 */
#pragma once

#include <memory>
#include <string_view>

#include "army/roster/battle_data.hpp"
#include "backend/wallet/user_asset_data.hpp"
#include "core/time/clock_data.hpp"
#include "economy/boosts/techs_data.hpp"
#include "economy/buildings/building_data.hpp"
#include "economy/gold_mine/gold_mine_data.hpp"
#include "economy/resources/resources_data.hpp"
#include "events/wheel/event_data.hpp"
#include "missions/benefits/daily_reward_data.hpp"
#include "missions/daily/daily_mission_data.hpp"
#include "missions/intro/tutorial_data.hpp"
#include "missions/main/main_mission_data.hpp"
#include "missions/records/records_data.hpp"
#include "social/chat/chat_data.hpp"

namespace gw {

/// The fourteen records that make up a player's game. A copy shares them with the original, as their managers do.
struct PlayerRecords {
    std::shared_ptr<BattleData> battleData = std::make_shared<BattleData>();
    std::shared_ptr<BuildingData> buildingData = std::make_shared<BuildingData>();
    std::shared_ptr<UserAssetData> userAssetData = std::make_shared<UserAssetData>();
    std::shared_ptr<DailyRewardData> dailyRewardData = std::make_shared<DailyRewardData>();
    std::shared_ptr<GoldMineData> goldMineData = std::make_shared<GoldMineData>();
    std::shared_ptr<DailyMissionData> dailyMissionData = std::make_shared<DailyMissionData>();
    std::shared_ptr<MainMissionData> mainMissionData = std::make_shared<MainMissionData>();
    std::shared_ptr<RecordsData> recordData = std::make_shared<RecordsData>();
    std::shared_ptr<ResourcesData> resourcesData = std::make_shared<ResourcesData>();
    std::shared_ptr<TechsData> techsData = std::make_shared<TechsData>();
    std::shared_ptr<TutorialData> tutorialData = std::make_shared<TutorialData>();
    std::shared_ptr<ClockData> clockData = std::make_shared<ClockData>();
    std::shared_ptr<ChatData> chatData = std::make_shared<ChatData>();
    std::shared_ptr<EventData> eventData = std::make_shared<EventData>();

    /// Replaces every record by that of a new player whose first day is `now`.
    void SetupDefault(const Date& now);

    /// The local file and the cloud record spell one key differently.
    static void Fields(auto& field, std::string_view recordDataKey) {
        // The keys are text apart from the member names: a member can be renamed freely, but a
        // changed key no longer matches records stored under the old one. A new record needs a
        // line here as well as a member, or visitors pass it by.
        field("battleData", &PlayerRecords::battleData);
        field("buildingData", &PlayerRecords::buildingData);
        field("userAssetData", &PlayerRecords::userAssetData);
        field("dailyRewardData", &PlayerRecords::dailyRewardData);
        field("goldMineData", &PlayerRecords::goldMineData);
        field("dailyMissionData", &PlayerRecords::dailyMissionData);
        field("mainMissionData", &PlayerRecords::mainMissionData);
        // The caller supplies this key, and it has to match the store being read or written. The
        // member behind it is the same either way.
        field(recordDataKey, &PlayerRecords::recordData);
        field("resourcesData", &PlayerRecords::resourcesData);
        field("techsData", &PlayerRecords::techsData);
        field("tutorialData", &PlayerRecords::tutorialData);
        field("clockData", &PlayerRecords::clockData);
        field("chatData", &PlayerRecords::chatData);
        field("eventData", &PlayerRecords::eventData);
    }
};

}  // namespace gw
