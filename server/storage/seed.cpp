/*
 * Gives a database its first content: shipped documents, events, a gift code and recent users with
 * generated cities. SeedReader loads seed.json and puts referenced values in place, StartingNodes
 * builds the rest around the current day, and Seed writes both in one transaction. The shipped
 * documents are offered on each run, while the starting nodes are written once, guarded by the
 * database's user_version.
 */
#include "server/storage/seed.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "server/storage/secrets.hpp"

namespace gw::server {
namespace {

using std::chrono::days;

constexpr int recentUserSlots = 32;
// Fixed, so the recent users get the same ids in each new database.
constexpr std::uint64_t fillerSeed = 0x60'1D'FA'11;
constexpr days giftCodeLife{365};

/// What the city of a seeded player holds, as the game stores it. Levels are stored from 0.
constexpr int factorySlots = 58;
constexpr int topTier = 3;
constexpr int buildingCount = 6;
constexpr int recordCount = 7;
constexpr int topRank = 7;
constexpr int avatarCount = 12;
constexpr const char* houseNodes[] = {"normalHouse", "turbine", "garage", "hospital"};

struct EventWindow {
    const char* group;
    const char* name;
    days start;
    days end;
};

/// Spread over a new player's first weeks. The two potion events do the same thing, so they do not overlap.
constexpr EventWindow eventWindows[] = {
    {"Game events", "XmasWheel", days(0), days(21)},
    {"Potion events", "Sale events", days(0), days(4)},
    {"Diamond events", "Multiple all packs", days(2), days(9)},
    {"Potion events", "Noel events", days(7), days(14)},
};

/// Reads seed.json, in which {"$ref": "file#/pointer"} stands for a value in a file beside it.
class SeedReader {
public:
    explicit SeedReader(std::filesystem::path folder) : folder(std::move(folder)) {}

    Json Read() {
        // A copy, so that resolving leaves the loaded file in `files` untouched.
        Json seed = Load(std::string(seedFileName));
        Resolve(seed);
        for (const char* root : {"Module", "Version"}) {
            if (!seed.is_object() || !seed.value(root, Json::object()).is_object()) {
                throw std::runtime_error(fmt::format("{} has no {} object", seedFileName, root));
            }
        }
        return seed;
    }

private:
    const Json& Load(const std::string& name) {
        // A null entry is not loaded yet. Later insertions into a std::map leave this reference
        // valid.
        Json& content = files[name];
        if (content.is_null()) {
            std::ifstream file(folder / name);
            if (!file) throw std::runtime_error("cannot read " + (folder / name).string());
            content = Json::parse((std::ostringstream() << file.rdbuf()).str());
        }
        return content;
    }

    void Resolve(Json& node) {
        // The whole node gives way to the target: "shop.json#/items/0" loads shop.json and copies
        // the first of its `items`. The copy is not searched for further references, so it should
        // hold plain values.
        if (node.contains("$ref")) {
            const std::string target = node["$ref"];
            const std::size_t hash = target.find('#');
            node = Load(target.substr(0, hash)).at(Json::json_pointer(target.substr(hash + 1)));
        } else if (node.is_structured()) {
            for (Json& child : node) Resolve(child);
        }
    }

    std::filesystem::path folder;
    std::map<std::string, Json> files;
};

Json DateNode(Time time) {
    const std::tm utc = ToUtc(time);
    // std::tm counts years from 1900 and months from 0.
    return {{"year", utc.tm_year + 1900}, {"month", utc.tm_mon + 1}, {"day", utc.tm_mday},
            {"hour", utc.tm_hour},        {"minute", utc.tm_min},    {"second", utc.tm_sec}};
}

/// From the first second of one day to the last second before another, counted from today.
Json Window(Time now, days start, days end) {
    // Days 0 to 4 run from the start of today until 23:59:59 three days later, so windows that
    // meet at a day do not overlap.
    const auto today = std::chrono::floor<days>(now);
    return {{"startTime", DateNode(today + start)}, {"endTime", DateNode(today + end - std::chrono::seconds(1))}};
}

/// A city that a player of this level could have built: more and better factories, and buildings and houses upgraded
/// about once every seven levels.
Json CityOfLevel(int level) {
    // Level 20 gives 1 + 6 + 8 = 15 factories and 2 tiers, so the slots alternate between tiers 0
    // and 1.
    const int factories = std::clamp(1 + level / 3 + level * level / 50, 1, factorySlots);
    const int tiers = std::min(level / 15, topTier) + 1;
    Json city;
    for (int slot = 0; slot < factories; ++slot)
        city["goldMineData"]["listGoldFactory"][slot] = {{"tier", slot % tiers}};
    const int upgrades = level / 7;
    city["buildingData"]["upgradeNumber"] = Json::array();
    for (int building = 0; building < buildingCount; ++building)
        city["buildingData"]["upgradeNumber"].push_back(upgrades);
    for (const char* house : houseNodes) city["resourcesData"][house]["upgradeNumber"] = upgrades;
    for (const char* wall : {"securities", "barriers"}) city["resourcesData"][wall][0]["upgradeNumber"] = upgrades;
    return city;
}

/// A seeded player as others see it: `entry` gives the name and the level as shown, from 1.
Json SeededPlayer(const Json& entry, int slot) {
    // The list counts levels from 1 and the game from 0; a missing level becomes 0.
    const int level = std::max(entry.value("level", 1) - 1, 0);
    Json player = CityOfLevel(level);
    player["userName"] = entry.at("name");
    player["userAssetData"] = {{"level", level}, {"avaId", slot % avatarCount}};
    for (int record = 0; record < recordCount; ++record) {
        // Level 20 gives 20 / 9 - 1 = 1 for record 0 and 38 / 9 - 1 = 3 for record 6. At level 0
        // the first three records get -1.
        player["recordsData"]["recordRanks"][record] = std::min((level + record * 3) / 9 - 1, topRank);
    }
    return player;
}

Json StartingNodes(Time now, int welcomeRewardId, const Json& players) {
    Json nodes;
    nodes["Maintain"] = {{"isActive", false}, {"url", ""}};
    for (const EventWindow& event : eventWindows) {
        Json& window = nodes["Events"][event.group][event.name] = Window(now, event.start, event.end);
        window["isActive"] = true;
    }
    Json& giftCode = nodes["GiftCodes"][0] = Window(now, days(0), giftCodeLife);
    giftCode.update({{"code", "WELCOME"}, {"url", ""}, {"idReward", welcomeRewardId}});
    // Each slot gets an id, but a record is made only while `players` lasts; the ids after that
    // lead to no user, and players beyond the slots are left out.
    for (int slot = 0; slot < recentUserSlots; ++slot) {
        const std::string id = MakeUserId(fillerSeed, slot);
        nodes["Recent users"][slot]["id"] = id;
        if (slot < static_cast<int>(players.size()))
            nodes[std::string(usersKey)][id] = SeededPlayer(players[slot], slot);
    }
    return nodes;
}

}  // namespace

void CheckSeed(const std::filesystem::path& assetsFolder) {
    // The content is dropped: a missing file, bad JSON or a dangling reference shows as an
    // exception.
    SeedReader(assetsFolder / "Data").Read();
}

void Seed(Store& store, const std::filesystem::path& assetsFolder, Time now) {
    // Read before the transaction, so a bad file throws with nothing written and no lock held.
    Json seed = SeedReader(assetsFolder / "Data").Read();
    store.sql.Transact([&] {
        for (const std::string root : {"Module", "Version"}) {
            for (auto& child : seed[root].items())
                store.tree.WriteShipped(root, child.key(), Document::From(std::move(child.value())));
        }
        // 0 in a new database. Returning here still commits the shipped documents above.
        if (store.sql.Integer("PRAGMA user_version") != 0) return;
        const Json nodes = StartingNodes(now, seed.value("welcomeRewardId", 0), seed.value("players", Json::array()));
        for (const auto& node : nodes.items()) store.tree.Write(Path{node.key()}, node.value());
        // Part of the same transaction, so a failure half way leaves 0 and the next run starts
        // again.
        store.sql.Run("PRAGMA user_version = 1");
    });
}

}  // namespace gw::server
