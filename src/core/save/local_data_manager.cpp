/*
 * Moves the player's records between the save file and the managers that own them. Reading goes
 * through ReadSave, SetAllLocalDatas and InstallRecords; writing goes through Gather and
 * SaveLocalData. ForEachOwner holds the one list of record and manager pairs and serves both
 * directions, so whatever is installed is also saved. The managers' instances must exist before
 * either direction runs.
 */
#include "core/save/local_data_manager.hpp"

#include <fmt/format.h>

#include "army/roster/battle_data_manager.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/app/online.hpp"
#include "core/app/version.hpp"
#include "core/save/local_data.hpp"
#include "core/save/owed_reward.hpp"
#include "core/time/world_clock_manager.hpp"
#include "core/toolbox/debug_manager.hpp"
#include "economy/boosts/tech_data_manager.hpp"
#include "economy/buildings/building_data_manager.hpp"
#include "economy/gold_mine/gold_factory_data_manager.hpp"
#include "economy/resources/resources_data_manager.hpp"
#include "events/wheel/event_data_manager.hpp"
#include "missions/benefits/daily_reward_data_manager.hpp"
#include "missions/intro/tutorial_data_manager.hpp"
#include "missions/mission_data_manager.hpp"
#include "platform/device/device.hpp"
#include "platform/engine/engine.hpp"
#include "social/chat/chat_data_manager.hpp"

namespace gw {
namespace {

/// Pairs each record with its manager's pointer to it.
void ForEachOwner(auto& records, auto link) {
    // A new record needs a line here, or its manager is not given it and the save does not pick up
    // its changes.
    link(records.battleData, BattleDataManager::Instance->data);
    link(records.buildingData, BuildingDataManager::Instance->data);
    link(records.userAssetData, UserAssetManager::Instance->data);
    link(records.dailyRewardData, DailyRewardDataManager::Instance->data);
    link(records.goldMineData, GoldFactoryDataManager::Instance->data);
    link(records.dailyMissionData, MissionDataManager::Instance->dailyData);
    link(records.mainMissionData, MissionDataManager::Instance->mainData);
    link(records.recordData, MissionDataManager::Instance->recordData);
    link(records.resourcesData, ResourcesDataManager::Instance->data);
    link(records.techsData, TechDataManager::Instance->data);
    link(records.tutorialData, TutorialDataManager::Instance->data);
    link(records.clockData, WorldClockManager::Instance->data);
    link(records.chatData, ChatDataManager::Instance->data);
    link(records.eventData, EventDataManager::Instance->data);
}

std::optional<LocalData> ReadSave(const std::filesystem::path& file) {
    std::error_code unknown;
    // With an error code, a failed lookup returns false instead of throwing, so it counts as
    // having no save.
    if (!std::filesystem::exists(file, unknown)) return std::nullopt;
    try {
        return LocalData::Parse(device::ReadFile(file).value_or(""));
    } catch (const DataError& error) {
        DebugManager::LogError(fmt::format("the local save is damaged: {}", error.what()));
        // The caller then starts a new game and writes it to this same path at once, so the
        // damaged file has to be moved away first.
        device::SetAside(file);
        return std::nullopt;
    }
}

}  // namespace

void LocalDataManager::InitLocalData() {
    const std::optional<LocalData> saved = ReadSave(FilePath());
    saved ? SetAllLocalDatas(*saved) : SetDefaultLocalData();
}

void LocalDataManager::SetDefaultLocalData(std::string id, std::string userName) {
    LocalData data;
    data.SetupDefault(WorldClockManager::GetCurrentTime());
    data.userID = std::move(id);
    data.userName = std::move(userName);
    // Has to come before the save, which writes what the managers hold and not `data`.
    SetAllLocalDatas(data);
    SaveLocalData();
}

void LocalDataManager::SetAllLocalDatas(const LocalData& data) {
    localUserId = data.userID;
    localUserName = data.userName;
    InstallRecords(data);
}

void LocalDataManager::InstallRecords(const PlayerRecords& records) {
    // Debts belong to the records being replaced. One left over would later be credited to the new
    // ones.
    OwedReward::DropAll();
    ForEachOwner(records, [](const auto& record, auto& owned) { owned = record; });
    isInstalled = true;
}

LocalData LocalDataManager::Gather() {
    LocalData data;
    data.userID = localUserId;
    data.userName = localUserName;
    // Runs the same list the other way, from each manager to the record.
    ForEachOwner(data, [](auto& record, const auto& owned) { record = owned; });
    return data;
}

bool LocalDataManager::SaveLocalData() {
    const std::error_code error = device::WriteFileAtomically(FilePath(), Gather().Print());
    if (error) DebugManager::LogError(fmt::format("the local save was not written: {}", error.message()));
    return !error;
}

bool LocalDataManager::StampAndSave() {
    if (!WorldClockManager::isInitTime) return false;
    // Comes before the save so that whatever subscribers change in the records still reaches the
    // file.
    OnBeforeSaveLocalData.Raise();
    const bool saved = SaveLocalData();
    // The preferences are flushed even if the file was not written; the result speaks for the file
    // alone.
    Engine::GetDevice().GetPreferences().Flush();
    return saved;
}

void LocalDataManager::KeepAside() {
    // Goes by the id in memory, not by the file's content. A game without an account stays in
    // place, where the next save replaces it.
    if (localUserId != LocalData::unknownUser) device::SetAside(FilePath());
}

std::filesystem::path LocalDataManager::FilePath() {
    // The version is part of the name, so a build with another `appVersion` looks for a different
    // file and does not pick up this one.
    return Online().ProfileFolder() / fmt::format("orv.pkd{}", appVersion);
}

}  // namespace gw
