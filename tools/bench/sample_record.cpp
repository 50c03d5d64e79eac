/*
 * Builds one large JSON record from fixed values, a user name and a serial number, for the server
 * benchmark to upload and store. Small pieces such as an amount, a date or a tank are made once
 * and copied wherever the record repeats them, so the counts set most of its size. Nothing is
 * random: the same arguments give the same text, which keeps runs comparable.
 */
#include "bench/sample_record.hpp"

#include <nlohmann/json.hpp>

namespace gw::bench {
namespace {

using Json = nlohmann::json;

// Raising any of these makes the record longer, and with it every save that the server benchmark
// sends.
constexpr int factoryCount = 12;
constexpr int tankCount = 8;
constexpr int storedCardCount = 20;

Json Repeat(int count, const Json& element) {
    // The parentheses matter: they ask the vector for that many copies, where braces could make a
    // list of the two arguments.
    return Json::array_t(count, element);
}

Json ArmyData(const Json& amount) {
    // A braced list becomes an object when each of its entries is a pair that starts with a
    // string, and an array otherwise. Each tank holds 3 amounts, so the 8 tanks hold 24.
    const Json tank{{"id", 3}, {"level", 24}, {"tier", 2}, {"isNew", false}, {"totalUpgradeMoney", Repeat(3, amount)}};
    return {{"listHeavyTanksData", Repeat(tankCount, tank)},
            {"listOrderHeavyTanksInBattle", Repeat(4, 1)},
            {"listUpgradedSolidersLevel", Repeat(9, 31)},
            {"listOrderSolidersInBattle", Repeat(12, 4)},
            {"slotHeavyTanks", 4},
            {"currentBonusSoldier", 2},
            {"currentStackSoldier", 5},
            {"tankRecruited", 14},
            {"luckyPoint", 12.5}};
}

Json TechsData() {
    const Json card{{"level", 2}, {"coefficientValue", 1.5}, {"time", 1800}, {"techType", 3}};
    // The same card appears wrapped with its seen flag in the store, and bare in the list of
    // current ones.
    return {{"freeTurnsToSpin", 1},
            {"numberSpinSlotMachine", 6},
            {"listCardBuffStore", Repeat(storedCardCount, {{"isSeen", true}, {"techData", card}})},
            {"listCurrentTech", Repeat(3, card)},
            {"cdPackageVR", Repeat(2, 900)},
            {"cooldownSpinMachineTime", 300}};
}

Json ResourcesData(const Json& amount) {
    const Json house{{"resourceType", 4}, {"upgradeNumber", 17}, {"currentValue", amount}};
    Json data{{"barriers", Repeat(4, house)}, {"securities", Repeat(3, house)}};
    for (const char* key : {"garage", "hospital", "normalHouse", "turbine"}) data[key] = house;
    return data;
}

}  // namespace

std::string SampleRecord(const std::string& userName, int serial) {
    // Only the first of the four numbers follows the serial: 1 gives 37, and 30 gives 1110 % 1000
    // = 110. It repeats after 1000 serials.
    const Json amount{{"listData", {serial * 37 % 1000, 512, 77, 3}}};
    const Json date{{"second", serial % 60}, {"minute", 30}, {"hour", 18}, {"day", 21}, {"month", 11}, {"year", 2026}};
    const Json factory{{"tier", 3},
                       {"currentCapacity", 40},
                       {"upgradedNumber", Repeat(4, 120)},
                       {"productInContainer", Repeat(2, amount)}};

    // The server benchmark passes NAME as the user name and later replaces the first place where
    // those capitals occur in the text, so no other key or value here may contain them.
    Json record{{"lastDeviceID", std::string(32, 'd')}, {"userName", userName}};
    record["userAssetData"] = {{"listCurrency", Repeat(4, amount)},
                               {"energyTime", 120},
                               {"level", 34},
                               {"currentExp", amount},
                               {"lastVer", "1.0.0"},
                               {"changeUserNameTimes", 1},
                               {"avaId", 5},
                               {"isNoAds", true},
                               {"listExchangedGiftCode", Repeat(1, {{"code", "WELCOME"}, {"exchangeTime", date}})}};
    record["battleData"] = ArmyData(amount);
    record["tutorialData"] = {{"guide", 9}, {"isTutIntroDone", true}, {"isBonusSoldier", true}};
    record["techsData"] = TechsData();
    record["dailyMissionData"] = {{"currentDailyMissionType", 2},
                                  {"timeDailyMissionRemaining", 4000},
                                  {"currentDailyMissionValue", 7},
                                  {"numberDailyMissionPassed", 19}};
    record["mainMissionData"] = {{"currentMainMissionChapter", 6},
                                 {"isShowMainMissionReward", false},
                                 {"currentMainMissionValue", Repeat(8, 10)},
                                 {"isGetMainMissionReward", Repeat(8, false)}};
    record["recordsData"] = {{"upgradeFactoryTimes", 5200}, {"upgradeTankTimes", 190},
                             {"boughtResource", amount},    {"luckyWinTimes", 12},
                             {"recordRanks", Repeat(7, 2)}, {"rewardState", Repeat(7, true)}};
    record["goldMineData"] = {{"listGoldFactory", Repeat(factoryCount, factory)}, {"autoCollectTime", 600}};
    record["resourcesData"] = ResourcesData(amount);
    record["buildingData"] = {{"upgradeNumber", Repeat(6, 11)}, {"isBuilt", Repeat(7, true)}};
    for (const char* key : {"firstTimeOfFirstDay", "firstTimeOfLastDay", "lastTimeAtFactories", "lastTimeOfLastDay"}) {
        // Indexing a missing key creates it, and the empty value becomes an object on the next
        // index, so clockData needs no setting up.
        record["clockData"][key] = date;
    }
    record["dailyRewardData"] = {{"dailyStatus", Repeat(7, 1)}, {"weeklyStatus", Repeat(4, 1)}};
    record["chatData"] = {{"chatRegion", 1}, {"listSubChatRoom", {"World Channel"}}, {"listStickerPg", {0, 1}}};
    record["eventData"]["noelWheelData"] = {{"totalPoint", 340},
                                            {"currentPoint", 40},
                                            {"rewardState", Repeat(5, false)},
                                            {"snowFlakesPoint", 8},
                                            {"spinTime", 17}};
    // Objects keep their keys sorted, so the order of the assignments above does not show in the
    // text. It has no added spaces, and a user name that is not valid UTF-8 makes this throw.
    return record.dump();
}

}  // namespace gw::bench
