/*
 * Checks that a player's save survives the local file and the database, that damaged saves are
 * refused, and that time away is credited correctly. The save tests start from a handwritten file
 * or from a new game, send it through Parse and Print, and compare the result as JSON, so
 * formatting does not matter. The last test leaves files aside and calls the catch-up methods
 * directly on small records with chosen timers.
 */
#include "core/save/local_data.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/cloud_save/cloud_user_data.hpp"
#include "core/data/json_helper.hpp"
#include "support/game_data_fixture.hpp"

namespace gw {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A save written by hand, with all fourteen records away from their defaults.
json PlayedSave() {
    // Every call parses the file anew, so a test may change its copy without affecting another.
    return json::parse(JsonHelper::ReadText("tests/core/played_save"));
}

TEST(SavedRecords, SurviveTheLocalFileUnchanged) {
    const LocalData data = LocalData::Parse(PlayedSave().dump());
    // The diff of two equal documents is an empty array. Comparing diffs instead of documents
    // makes a failure print the places that differ.
    EXPECT_EQ(json::diff(json::parse(data.Print()), PlayedSave()), json::array());
    EXPECT_EQ(data.userAssetData->Balance(CurrencyType::diamond), 2000);
    EXPECT_EQ(data.clockData->firstTimeOfFirstDay, (Date{2024, 2, 29, 23, 59, 59}));
}

TEST(SavedRecords, SurviveTheDatabaseUnchanged) {
    const json uploaded = json::parse(CloudUserData{LocalData::Parse(PlayedSave().dump()), "device", "Zoë"}.Print());
    EXPECT_EQ(uploaded["lastDeviceID"], "device");
    // The cloud form keeps the records under recordsData, whereas the local file says recordData.
    // The contents must be the same.
    EXPECT_EQ(uploaded["recordsData"], PlayedSave()["recordData"]);

    // AsDatabaseText stands between upload and download, so Read is tested on the database's form
    // of the text and not on what Print wrote.
    const CloudUserData downloaded = CloudUserData::Read(AsDatabaseText(uploaded));
    const LocalData installed{downloaded, "a1b2c3d4e5", downloaded.userName};
    // The whole save is compared, so whichever of the id and name passed in above gets printed has
    // to agree with the handwritten file.
    EXPECT_EQ(json::diff(json::parse(installed.Print()), PlayedSave()), json::array());
}

TEST(SavedRecords, ANewPlayersGameCanBeReadBack) {
    LocalData fresh;
    fresh.SetupDefault({2026, 12, 20, 4, 50, 2});
    // The byte ff never occurs in valid UTF-8, and the JSON library by default throws when it has
    // to write such a string. Print must cope with it, or a player with a damaged name could not
    // save.
    fresh.userName = "broken \xff name";

    const LocalData data = LocalData::Parse(fresh.Print());
    EXPECT_EQ(data.userID, "unknow");
    EXPECT_THAT(data.userAssetData->listCurrency, testing::ElementsAre(1000, 50, 100, 100));
    EXPECT_EQ(data.goldMineData->GoldMineCoeff(), 100);
    EXPECT_EQ(data.clockData->lastTimeOfLastDay, (Date{2026, 12, 20, 4, 50, 2}));
}

TEST(SavedRecords, AFileCutOffAtAnyByteIsRefused) {
    // Covers a save with default values and a played one. The loop stops one byte short of the
    // full text, so even the loss of the last character must be noticed. That also means Print may
    // not end in optional white space.
    for (const std::string& text : {LocalData().Print(), LocalData::Parse(PlayedSave().dump()).Print()}) {
        for (std::size_t size = 0; size < text.size(); ++size) {
            // ASSERT ends the test at the first length that is accepted, instead of reporting
            // thousands of them.
            ASSERT_THROW(LocalData::Parse(text.substr(0, size)), DataError) << size;
        }
    }
}

TEST(SavedRecords, MalformedValuesAreRefusedWithTheirPlace) {
    // Each case spoils one value of a good save, by type, range, length or repetition. For
    // example, the tank order [1, 1] names one entry twice, energyTime 1.5 is not a whole number,
    // and 1e10 does not fit into a 32-bit int.
    const std::pair<std::string, json> cases[] = {
        {"/battleData", nullptr},
        {"/battleData/listHeavyTanksData", 7},
        {"/battleData/listHeavyTanksData/0/id", 9},
        {"/battleData/listHeavyTanksData/0/tier", 16},
        {"/battleData/listOrderHeavyTanksInBattle", {0, 2}},
        {"/battleData/listOrderHeavyTanksInBattle", {1, 1}},
        {"/battleData/listOrderSolidersInBattle/3", 9},
        {"/battleData/listUpgradedSolidersLevel", {0, 0, 0}},
        {"/buildingData/isBuilt/0", "yes"},
        {"/buildingData/upgradeNumber/0", 2'000'000'000},
        {"/clockData/lastTimeOfLastDay/month", 13},
        {"/dailyMissionData/currentDailyMissionType", 12},
        {"/dailyRewardData/dailyStatus/0", -1},
        {"/goldMineData/listGoldFactory", json::array()},
        {"/goldMineData/listGoldFactory/0/tier", 4},
        {"/mainMissionData/currentMainMissionChapter", 13},
        {"/recordData/recordRanks/0", 8},
        {"/resourcesData/garage/resourceType", 3},
        {"/techsData/listCardBuffStore/0/techData/level", 3},
        {"/techsData/listCurrentTech/0/techType", 5},
        {"/techsData/listCurrentTech/0/coefficientValue", "nan"},
        {"/userAssetData/currentExp", nullptr},
        {"/userAssetData/energyTime", 1.5},
        {"/userAssetData/energyTime", 1e10},
        {"/userAssetData/listCurrency/0/listData/0", -1},
        {"/battleData/currentBonusSoldier", -1},
        {"/battleData/currentStackSoldier", -1},
        {"/battleData/luckyPoint", -0.5},
        {"/chatData/listStickerPg/0", -1},
        {"/dailyMissionData/numberDailyMissionPassed", -1},
        {"/eventData/noelWheelData/currentPoint", -1},
        {"/goldMineData/autoCollectTime", -1},
        {"/goldMineData/listGoldFactory/0/currentCapacity", -1},
        {"/mainMissionData/currentMainMissionValue/0", -1},
        {"/recordData/upgradeFactoryTimes", -7},
        {"/recordData/luckyWinTimes", -1},
        {"/techsData/cdPackageVR/0", -1},
        {"/userAssetData/changeUserNameTimes", -1},
    };
    for (const auto& [path, value] : cases) {
        json save = PlayedSave();
        // With a JSON pointer, at throws if the path does not exist. A misspelt path therefore
        // fails the test instead of adding a field that nobody reads.
        save.at(json::json_pointer(path)) = value;
        // Keeps the first part of the path, so "/battleData/luckyPoint" becomes "/battleData". A
        // path with a single part stays whole, because find then returns npos.
        const std::string record = path.substr(0, path.find('/', 1));
        EXPECT_THAT([&] { LocalData::Parse(save.dump()); }, ThrowsMessage<DataError>(HasSubstr(record))) << path;
    }
}

using TimeAway = GameDataTest;

TEST_F(TimeAway, BringsBackEnergySpinsAndSnowflakesUpToTheirCaps) {
    UserAssetData wallet{.listCurrency = {0, 0, 0, 97}, .energyTime = 50};
    // The first 50 of the 400 seconds finish the running timer and bring 98. Another 180 bring 99,
    // and the remaining 170 leave 10 on the next timer.
    wallet.CatchUpEnergy(400);
    EXPECT_EQ(wallet.Balance(CurrencyType::energy), 99);
    EXPECT_EQ(wallet.energyTime, 10);
    // At the cap of 100 the surplus time is dropped and the timer stands at its full 180 again.
    wallet.CatchUpEnergy(1'000'000);
    EXPECT_EQ(wallet.Balance(CurrencyType::energy), 100);
    EXPECT_EQ(wallet.energyTime, 180);

    // The second pack's cooldown is set to 3600, less than the 9000 stored below. The stored wait
    // is first cut to 3600, and 2000 seconds away then leave 1600.
    Tune([](CloudCommonData& data) { data.listVideoRewardPgDatas[1].adsCd = 3600; });
    TechsData techs{.cooldownSpinMachineTime = 300, .freeTurnsToSpin = 4, .cdPackageVR = {1000, 9000}};
    // For the spins, 300 of the 2000 seconds bring the fifth turn and 900 the sixth. The last 800
    // leave 100 of the next 900.
    techs.CatchUp(2000);
    EXPECT_EQ(techs.freeTurnsToSpin, 6);
    EXPECT_EQ(techs.cooldownSpinMachineTime, 100);
    EXPECT_THAT(techs.cdPackageVR, testing::ElementsAre(0, 1600));

    NoelWheelData wheel{.snowFlakesPoint = 12, .spinTime = 100};
    // The wheel works the same way with steps of 180: 100 and 180 seconds bring two snowflakes,
    // and the other 120 leave 60.
    wheel.CatchUp(400);
    EXPECT_EQ(wheel.snowFlakesPoint, 14);
    EXPECT_EQ(wheel.spinTime, 60);
}

}  // namespace
}  // namespace gw
