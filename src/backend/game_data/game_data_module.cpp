/*
 * Turns one module's database node into the matching members of CloudCommonData. A constant table
 * ties each module to its node, its version key and a pull function that knows the node's layout.
 * Install runs that function on a copy, checks the whole copy and only then moves it over the
 * caller's data. Each pull function writes to its own module's members alone, so installing one
 * module leaves the other nine as they were.
 */
#include "backend/game_data/game_data_module.hpp"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "core/data/record_json.hpp"
#include "core/toolbox/debug_manager.hpp"

namespace gw {
namespace {

// The member's type selects how the node is read, so the callers below need to name just a key and
// a member.
template <class T>
void Pull(const JsonReader& node, T& field) {
    field = ReadRecord<T>(node);
}

/// A draw's result is an index into its table, so a table of another length would change what results mean.
template <std::size_t size>
void PullRates(const JsonReader& node, std::array<float, size>& rates) {
    // The count is compared before anything is read. The slot machine has seven rates, so a node
    // with six or eight is refused here.
    if (node.ChildCount() != size) node.Fail(fmt::format("there must be {} rates", size));
    Pull(node, rates);
}

/// Fills a table indexed by `Enum` from children named after its values.
template <class Enum, class Table>
void PullByName(const JsonReader& node, Table& table) {
    // The loop runs over the slots of the table, not over the children of the node: each slot
    // looks up its own child by name. The order of the children is therefore irrelevant, but the
    // enum's values must run from 0 without gaps.
    for (std::size_t i = 0; i < table.size(); ++i) Pull(node[NameOf(static_cast<Enum>(i))], table[i]);
}

void PullSpinRate(const JsonReader& node, CloudCommonData& data) {
    PullRates(node["Slot machine rate"], data.slotMachineRate);
    PullRates(node["No free research tech rate"], data.noFreeResearchTechRate);
    PullRates(node["Free research tech rate"], data.freeResearchTechRate);
}

// The database keeps these ids by platform; the Android ones are those taken.
void PullIdAds(const JsonReader& node, CloudCommonData& data) {
    Pull(node["id banner android"], data.idBanner);
    Pull(node["id interstitial android"], data.idInterstitial);
    Pull(node["id video android"], data.idVideo);
    Pull(node["no ads diamond"], data.noAdsDiamond);
}

void PullAllModuleArmiesStats(const JsonReader& node, CloudCommonData& data) {
    Pull(node["List soliders"], data.listSolidersStats);
    Pull(node["List heavy tanks"], data.listHeavyTanksStats);
    Pull(node["Wall stats"], data.wallStats);
    Pull(node["Gun stats"], data.gunStats);
    Pull(node["Battle stats"], data.battleFieldStats);
    Pull(node["Upgrade stats"], data.upgradeArmiesStats);
}

void PullAllZombiesStats(const JsonReader& node, CloudCommonData& data) {
    Pull(node["List melle zombie"], data.listMelleZombiesStats);
    Pull(node["List range zombie"], data.listRangeZombiesStats);
    // The armies module uses the same key. The two do not clash, because each pull function is
    // given its own module's node.
    Pull(node["Upgrade stats"], data.upgradeZombiesStats);
}

void PullAllRoundsData(const JsonReader& node, CloudCommonData& data) {
    Pull(node["List round"], data.listRoundData);
}

void PullConstruction(const JsonReader& node, CloudCommonData& data) {
    Pull(node["Factories stats"], data.factoriesStats);

    // The two inner nodes exist only in the database's layout; their children go into flat members
    // of the struct.
    const JsonReader houses = node["Resource house"];
    Pull(houses["Speed up"], data.speedUpResStats);
    Pull(houses["Blood"], data.bloodResStats);
    Pull(houses["Protect"], data.protectResStats);

    const JsonReader buildings = node["Building"];
    Pull(buildings["Barrack"], data.barrackStats);
    Pull(buildings["Tech"], data.techStats);
    Pull(buildings["Survivors"], data.survivorsStats);
    Pull(buildings["Benefit"], data.benefitStats);
    Pull(buildings["Gift"], data.giftStats);
    Pull(buildings["Main"], data.mainStats);
}

void PullAllReward(const JsonReader& node, CloudCommonData& data) {
    Pull(node["dailyRewardId"], data.dailyRewardId);
    Pull(node["weeklyRewardId"], data.weeklyRewardId);
    Pull(node["notiRewardId"], data.notiRewardId);
    Pull(node["tutorialRewardId"], data.tutorialRewardId);
    // Reads straight into one member of dailyMissionRewardStats, so the rest of that struct is
    // left as the copy had it.
    Pull(node["Daily mission rewards"]["List normal ids"], data.dailyMissionRewardStats.listNormalIds);
    Pull(node["Video reward package"], data.listVideoRewardPgDatas);
    Pull(node["List package reward"], data.listPackageReward);
    Pull(node["List online rewards"], data.listOnlineRewardStats);
}

void PullCardStats(const JsonReader& node, CloudCommonData& data) {
    PullByName<CardTechType>(node["Tech card stats"], data.techCardStats);
    PullByName<CurrencyType>(node["Currency card stats"], data.currencyCardStats);
}

void PullAllMissionStats(const JsonReader& node, CloudCommonData& data) {
    Pull(node["List chapter main mission"], data.mainMissionChapterStats);
    Pull(node["List record"], data.recordsStats);
}

void PullChatConf(const JsonReader& node, CloudCommonData& data) {
    Pull(node["Asia"], data.listAsiaDefaultChannels);
    Pull(node["EU"], data.listEuDefaultChannels);
    Pull(node["US"], data.listUsDefaultChannels);
    Pull(node["Time per mess"], data.timePerMess);
    Pull(node["Sticker Price"], data.stickerPrice);
}

using Data = CloudCommonData;

// The order of the rows is the order in which GameDataModules() hands them out. Each row gives the
// node name, the version key, the log text, the member with the shipped version and the pull
// function, so a new module needs a row here as well as its function.
constexpr GameDataModule modules[] = {
    {"Spin rate", "spin rate", "pull spin rate stats fail", &Data::verSpinRate, PullSpinRate},
    {"Id ads", "id ads", "pull id ads stats fail", &Data::verIdAds, PullIdAds},
    {"Armies", "armies", "pull armies stats fail", &Data::verArmies, PullAllModuleArmiesStats},
    {"Zombies", "zombies", "pull zombie stats fail", &Data::verZombies, PullAllZombiesStats},
    {"Round", "round", "pull round stats fail", &Data::verRound, PullAllRoundsData},
    {"Construction", "construction", "pull construction stats fail", &Data::verConstruction, PullConstruction},
    {"Reward", "reward", "pull reward stats fail", &Data::verReward, PullAllReward},
    {"Card stats", "card stats", "pull card stats fail", &Data::verCardStats, PullCardStats},
    {"Mission stats", "mission", "pull mission stats fail", &Data::verMissionStats, PullAllMissionStats},
    {"Chat conf", "chat conf", "pull chat conf faul", &Data::verChatConf, PullChatConf},
};

}  // namespace

bool GameDataModule::Install(const nlohmann::json& node, CloudCommonData& data) const {
    // A pull can fail halfway, after some members have been overwritten. Working on a copy means
    // that such a half-read module is simply dropped.
    CloudCommonData copy = data;
    try {
        pull(JsonReader(node), copy);
        // Checks all the modules and not just the new one. This works in any order of installation
        // because the data passed in was valid before and no check compares two modules.
        copy.Check();
    } catch (const DataError& error) {
        // Only a DataError is turned into a false result; any other exception goes on to the
        // caller, still with data unchanged.
        DebugManager::LogError(fmt::format("{}: {}", failText, error.what()));
        return false;
    }
    // Reached only when both the pull and the check have passed, so the caller's data changes in
    // one step.
    data = std::move(copy);
    return true;
}

// The span refers to the constant table above, which lives as long as the program, so it can be
// kept.
std::span<const GameDataModule> GameDataModules() {
    return modules;
}

}  // namespace gw
