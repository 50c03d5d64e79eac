/*
 * Checks the game data in two ways: how modules sent by the server are installed over the shipped
 * copy, and whether the shipped numbers make a playable game. The seed is the shipped data cut
 * into modules, with references back to it, so the tests resolve those first. Installing is all or
 * nothing, which is checked by printing the whole record before and after.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/game_data/game_data_module.hpp"
#include "core/data/json_helper.hpp"
#include "economy/gold_mine/gold_mine_data.hpp"
#include "support/game_data_fixture.hpp"

namespace gw {
namespace {

using nlohmann::json;

// Replaces each {"$ref": "file#/a/b"} by the value at /a/b in the shipped data, walking down
// through objects and arrays. A value put in this way is not searched for further references.
void ResolveReferences(json& node, const json& shipped) {
    if (node.contains("$ref")) {
        // The text is copied out because the next line overwrites the node that holds it.
        const std::string target = node["$ref"];
        node = shipped.at(json::json_pointer(target.substr(target.find('#') + 1)));
    } else if (node.is_structured()) {
        for (json& child : node) ResolveReferences(child, shipped);
    }
}

/// What the server starts its database with.
json Seed() {
    json seed = json::parse(JsonHelper::ReadText("assets/Data/seed"));
    ResolveReferences(seed, json::parse(JsonHelper::ReadText("assets/Data/common_data")));
    return seed;
}

// The name must be one of GameDataModules(), as the result of the search is used without a check.
const GameDataModule& Module(std::string_view name) {
    return *std::ranges::find(GameDataModules(), name, &GameDataModule::nodeName);
}

using GameDataModuleTest = GameDataTest;
using ShippedGameData = GameDataTest;

TEST_F(GameDataModuleTest, TheSeededModulesRebuildTheWholeShippedCopy) {
    const json seed = AsDatabaseText(Seed());
    CloudCommonData rebuilt;
    for (const GameDataModule& module : GameDataModules()) {
        // Each module names the field that keeps its version. The versions must be filled in too,
        // or the comparison below would report them as differences.
        rebuilt.*module.shippedVersion = seed.at("Version").at(module.versionKey);
        module.pull(JsonReader(seed.at("Module").at(module.nodeName)), rebuilt);
    }
    // Comparing parsed JSON ignores layout, and on a failure the patch lists just the paths that
    // differ.
    EXPECT_EQ(json::diff(json::parse(PrintRecord(rebuilt)), json::parse(PrintRecord(GameData()))), json::array());
}

TEST_F(GameDataModuleTest, ASoundModuleReplacesTheShippedOne) {
    json armies = Seed()["Module"]["Armies"];
    // The number arrives as text and is still read, then held to 1000.
    armies["List soliders"][2]["attackSpeed"] = "1500";
    CloudCommonData data = GameData();
    ASSERT_TRUE(Module("Armies").Install(armies, data));
    EXPECT_EQ(data.listSolidersStats[2].attackSpeed, 1000);
}

TEST_F(GameDataModuleTest, AMalformedModuleChangesNothing) {
    // Each row spoils one value of an otherwise sound module. The path is a JSON pointer, and an
    // empty one replaces the whole module.
    const std::tuple<std::string, std::string, json> cases[] = {
        {"Spin rate", "/Slot machine rate", {1, 1, 1, 1, 1, 1, 1, 1}},
        {"Spin rate", "/Free research tech rate", {50, 50}},
        {"Id ads", "", "text"},
        {"Armies", "/List soliders", nullptr},
        {"Armies", "/List heavy tanks/8/rareLevel", 3},
        {"Armies", "/List heavy tanks/8/id", 0},
        {"Armies", "/Upgrade stats/upgradeHeavyTankStats/maxLevel", {9, 19}},
        {"Zombies", "/List range zombie", nullptr},
        {"Round", "/List round", nullptr},
        {"Round", "/List round/59/bossData/id", 20},
        {"Construction", "/Factories stats/timeProcess/0", 1},
        {"Construction", "/Factories stats/goldPriceOfFactory/57/coeff", 0},
        {"Construction", "/Resource house/Blood/deltaResDecrease", 0},
        {"Reward", "/List online rewards", nullptr},
        {"Reward", "/List package reward/0/listCurrencyCards/0/currencyType", 4},
        {"Card stats", "/Currency card stats/diamond", nullptr},
        {"Mission stats", "/List record/6", nullptr},
        {"Chat conf", "/Sticker Price", "free"},
    };
    const json modules = Seed()["Module"];
    const std::string shipped = PrintRecord(GameData());
    for (const auto& [name, path, value] : cases) {
        json node = modules[name];
        // at() throws if the path does not exist, so a renamed key breaks the test rather than
        // letting a row check nothing.
        node.at(json::json_pointer(path)) = value;
        // A fresh copy for each row keeps one row's damage from hiding or causing another's.
        CloudCommonData data = GameData();
        EXPECT_FALSE(Module(name).Install(node, data)) << path;
        // EXPECT_TRUE keeps a failure down to the path, where EXPECT_EQ would print two whole
        // records.
        EXPECT_TRUE(PrintRecord(data) == shipped) << path;
    }
}

TEST_F(ShippedGameData, EveryNamedPackageHoldsCards) {
    const CloudCommonData& data = GameData();
    // Gathers the package ids that other data refers to. An id may come in twice, which only
    // repeats its check.
    std::vector ids{2, 3, 10, 13, 22, 23, 38, 39, 44, 45, 46, 47, 48};  // The wheel's.
    const auto add = [&](const auto& more) { ids.insert(ids.end(), more.begin(), more.end()); };
    add(std::array{data.dailyRewardId, data.weeklyRewardId, data.notiRewardId, data.tutorialRewardId});
    add(data.dailyMissionRewardStats.listNormalIds);
    add(data.upgradeArmiesStats.upgradeHeavyTankStats.rewardNewTankId);
    // This id is read from the seed's top level, not from a module.
    ids.push_back(Seed()["welcomeRewardId"]);
    for (const auto& pack : data.listVideoRewardPgDatas) ids.push_back(pack.cardPackageId);
    for (const auto& record : data.recordsStats) add(record.idReward);
    for (const auto& chapter : data.mainMissionChapterStats) {
        add(chapter.idReward);
        add(chapter.completeMissionRewards);
    }
    for (const int id : ids) EXPECT_FALSE(CardPackage::GetTotalCardsInPackage(id).empty()) << id;
}

TEST_F(ShippedGameData, EveryRoundCanBePaidForFoughtAndRewarded) {
    for (const RoundData& round : GameData().listRoundData) {
        SCOPED_TRACE(round.roundNumber);
        // Three attempts at a round must fit into 100 energy, so no round may cost more than 33.
        EXPECT_LE(round.energy * 3, 100);
        const BaseZombiesStats boss = BaseZombiesStats::Scaled(round.bossData, 2);
        // The comparison is strict, so hp that ends up at the largest int fails as well.
        EXPECT_LT(boss.hp, std::numeric_limits<int>::max());
        EXPECT_LT(boss.attackRange, GameData().listSolidersStats[0].attackRange);
        const RewardCards cards = CardPackage::GetTotalCardsInPackages(round.rewardRoundIds);
        // The size is asserted because the lines below index both cards. Their order counts too:
        // gold, then diamonds.
        ASSERT_EQ(cards.size(), 2u);
        EXPECT_EQ(cards[0].GetStringType(), "gold");
        EXPECT_EQ(cards[1].GetStringType(), "diamond");
    }
}

TEST_F(ShippedGameData, NothingIsTooSmallToGrow) {
    for (int id = 0; id < zombieKindCount; ++id) {
        const BaseZombiesStats& base = BaseZombiesStats::OfKind(id);
        const BaseZombiesStats grown = BaseZombiesStats::Scaled({id, 1});
        // Growth by one step has to survive rounding to whole numbers, or a level would change
        // nothing. Kinds without armour are exempt.
        EXPECT_TRUE(grown.hp > base.hp && grown.damage > base.damage && (base.armor == 0 || grown.armor > base.armor))
            << id;
    }
    for (int tier = 0; tier < factoryTierCount; ++tier) {
        const GoldFactoryData factory{.tier = tier};
        const Number gold = factory.GetExploitedGoldFromBase();
        // The next level's yield must be strictly more than the base yield, in every tier.
        EXPECT_GT(factory.GetNextExploitedGold(gold, 1), gold) << tier;
    }
    for (const BuildingType type : upgradableBuildings) {
        // Compares the diamond price with all six entries at 1 against the price for a new
        // building.
        EXPECT_GT(BuildingData{FilledArray<6>(1)}.UpgradePrice(CurrencyType::diamond, type),
                  BuildingData{}.UpgradePrice(CurrencyType::diamond, type));
    }
}

}  // namespace
}  // namespace gw
