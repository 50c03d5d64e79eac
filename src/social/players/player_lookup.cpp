/*
 * Reads other players' profiles and cities from the online database and turns raw nodes into
 * bounded values. The Pull tasks await the answers and write into the caller's objects;
 * NumberWithin, Level and FactoryTiers hold numbers to their ranges, and CleanForeignText does the
 * same for the name. A failed read is kept apart from a node that is not there: a failure clears
 * `answered` or leaves the city out, while an absent node takes a default.
 */
#include "social/players/player_lookup.hpp"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "backend/cloud/cloud_manager.hpp"
#include "backend/cloud/service_call.hpp"
#include "core/app/online.hpp"
#include "core/media/load_source.hpp"
#include "economy/gold_mine/factories_stats.hpp"
#include "platform/online/services.hpp"
#include "social/foreign_text.hpp"
#include "ui/city_map/city_plan.hpp"

namespace gw::PlayerLookup {
namespace {

constexpr std::size_t maxIdLength = 64;
/// By ResourceHouseType.
constexpr std::array houseNodes{"normalHouse", "turbine", "garage", "hospital", "securities/0", "barriers/0"};

ServiceCall ReadPlayerNode(std::string_view id, std::string_view path) {
    return ReadNode(fmt::format("Users/{}/{}", id, path));
}

/// 0 for anything but a whole number.
int NumberWithin(const online::Snapshot& node, int low, int high) {
    const std::string text = node.Text();
    const char* end = text.data() + text.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12" within 0 to 5 gives 5. "7x" gives 0, since parsing stops before the end, and a number
    // too large for an int also gives 0, not `high`.
    return error == std::errc() && stop == end ? std::clamp(value, low, high) : 0;
}

int Level(const online::Snapshot& node) {
    return NumberWithin(node, 0, maxStoredLevel);
}

std::vector<int> FactoryTiers(const online::Snapshot& factories) {
    // A stored list may be longer than the plan: 9 entries for 5 plots would give 5 tiers, and the
    // rest are ignored.
    std::vector<int> tiers(std::min(factories.ChildCount(), CityPlan::Get().factories.size()));
    for (std::size_t slot = 0; slot < tiers.size(); ++slot) {
        tiers[slot] = NumberWithin(factories.Child(slot).Child("tier"), 0, factoryTierCount - 1);
    }
    return tiers;
}

}  // namespace

bool IsWellFormedId(std::string_view id) {
    const auto isLetterOrDigit = [](char c) {
        // Spelled out as ASCII ranges, so the result does not depend on the locale, and a `/` that
        // would split a path is turned away.
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    return !id.empty() && id.size() <= maxIdLength && std::ranges::all_of(id, isLetterOrDigit);
}

Task PullListRecentUser(std::vector<std::string>& ids) {
    const Answer recent = co_await ReadNode("Recent users");
    if (!recent.IsOk()) co_return;
    // Cleared only once the answer is in, so a failed read leaves the old list standing.
    ids.clear();
    for (std::size_t slot = 0; slot < recent.value.ChildCount(); ++slot) {
        const online::Snapshot id = recent.value.Child(slot).Child("id");
        if (id.Exists()) ids.push_back(id.Text());
    }
}

void PushIdUserToRecentList(int slot) {
    Online().database.SetText(fmt::format("Recent users/{}/id", slot), CloudManager::UserId());
}

Task PullPlayerProfileData(std::string id, std::optional<PlayerProfileData>& profile, bool& answered) {
    // An ill-formed id is known to be nobody's without asking the server, so it counts as
    // answered.
    answered = true;
    if (!IsWellFormedId(id)) co_return;
    const Answer name = co_await ReadPlayerNode(id, "userName");
    answered = name.IsOk();
    if (name.value.Text().empty()) co_return;

    // Both calls are made before the next await, so they are not put off until the ranks have
    // come.
    const ServiceCall avatarCall = ReadPlayerNode(id, "userAssetData/avaId");
    const ServiceCall levelCall = ReadPlayerNode(id, "userAssetData/level");
    const Answer ranks = co_await ReadPlayerNode(id, "recordsData/recordRanks");
    const Answer avatar = co_await avatarCall;
    const Answer level = co_await levelCall;
    answered = avatar.IsOk() && level.IsOk() && ranks.IsOk();

    // No await follows, so the caller does not meet a half-filled profile.
    profile.emplace();
    profile->playerName = CleanForeignText(name.value.Text(), maxNameLength);
    profile->avaId = NumberWithin(avatar.value, 0, LoadSource::avatarCount - 1);
    profile->levelPlayer = Level(level.value);
    for (std::size_t i = 0; i < recordCount; ++i) {
        profile->recordRanks[i] = NumberWithin(ranks.value.Child(i), RecordsData::noRank, ranksPerRecord - 1);
    }
}

Task PullPlayerMapData(std::string id, std::optional<PlayerMapData>& map) {
    const ServiceCall factoriesCall = ReadPlayerNode(id, "goldMineData/listGoldFactory");
    const ServiceCall buildingsCall = ReadPlayerNode(id, "buildingData/upgradeNumber");
    const Answer houses = co_await ReadPlayerNode(id, "resourcesData");
    const Answer factories = co_await factoriesCall;
    const Answer buildings = co_await buildingsCall;
    map = CityFrom(factories, buildings, houses);
}

std::optional<PlayerMapData> CityFrom(const Answer& factories, const Answer& buildings, const Answer& houses) {
    if (!factories.IsOk() || !buildings.IsOk() || !houses.IsOk()) return std::nullopt;
    PlayerMapData map;
    // Without a stored list, the default of a single factory at tier 0 stays.
    if (factories.value.Exists()) map.factoryTiers = FactoryTiers(factories.value);
    for (std::size_t i = 0; i < map.buildingUpgradeNumber.size(); ++i) {
        map.buildingUpgradeNumber[i] = Level(buildings.value.Child(i));
    }
    for (std::size_t i = 0; i < houseNodes.size(); ++i) {
        // `houseNodes` has to keep the order of ResourceHouseType, because its index becomes the
        // index of the level.
        map.resourceHouseUpgradeNumber[i] = Level(houses.value.Child(houseNodes[i]).Child("upgradeNumber"));
    }
    return map;
}

Task CheckUniqueName(std::string name, bool& isUnique) {
    // Shared with the callback, which may still run after this task has been stopped and its
    // locals are gone.
    const auto verdict = std::make_shared<std::optional<bool>>();
    Online().database.UserNameExists(
        name, [verdict](online::Status status, bool exists) { *verdict = status == online::Status::Ok && !exists; });
    co_await Until([&verdict] { return verdict->has_value(); });
    isUnique = **verdict;
}

}  // namespace gw::PlayerLookup
