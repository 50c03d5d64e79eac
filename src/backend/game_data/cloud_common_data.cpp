/*
 * Keeps the one shared copy of the game's tuning and the checks that a set of it has to pass. A
 * set is judged by Check, stored through SetGameData and read through GameData; storing does not
 * check. Once checked, a soldier's or tank's id can be used directly as its index.
 */
#include "backend/game_data/cloud_common_data.hpp"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/data/json_helper.hpp"

namespace gw {
namespace {

CloudCommonData gameData;

// The length is tested first, so that table[id] stays in range. With 3 kinds, the ids 0, 1, 2
// pass, while 0, 2, 1 fail at the second row.
template <class Stats>
void RequireKinds(const std::vector<Stats>& table, int count, std::string_view kind) {
    Require(std::ssize(table) == count, fmt::format("there must be {} {}", count, kind));
    for (int id = 0; id < count; ++id) Require(table[id].id == id, fmt::format("the {} must be in id order", kind));
}

void CheckArmies(const CloudCommonData& data) {
    RequireKinds(data.listSolidersStats, soliderKindCount, "soldiers");
    RequireKinds(data.listHeavyTanksStats, tankKindCount, "tanks");
    for (const int drawnRarity : {0, 1}) {
        Require(std::ranges::count(data.listHeavyTanksStats, drawnRarity, &HeavyTanksStats::rareLevel) > 0,
                "there must be a common and a rare tank");
    }
}

void CheckZombies(const CloudCommonData& data) {
    for (int id = 0; id < zombieKindCount; ++id) {
        // An id may sit in either table and at any position, and one that is found twice still
        // counts as present.
        const auto records = std::ranges::count(data.listMelleZombiesStats, id, &BaseZombiesStats::id) +
                             std::ranges::count(data.listRangeZombiesStats, id, &BaseZombiesStats::id);
        Require(records > 0, fmt::format("zombie {} is missing", id));
    }
}

}  // namespace

CloudCommonData CloudCommonData::LoadShipped(const std::filesystem::path& assetsFolder) {
    return JsonHelper::LoadJson<CloudCommonData>((assetsFolder / "Data" / shippedFileName).replace_extension());
}

void CloudCommonData::Check() const {
    CheckArmies(*this);
    CheckZombies(*this);
    RequireInRange("the number of rounds", static_cast<int>(listRoundData.size()), minRoundCount, maxRoundCount);
    Require(!listOnlineRewardStats.empty(), "there must be an online reward");
}

const CloudCommonData& GameData() {
    return gameData;
}

void SetGameData(CloudCommonData data) {
    gameData = std::move(data);
}

}  // namespace gw
