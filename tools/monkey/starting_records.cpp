/*
 * Turns two fixed tables of progress into edits of a saved record, and files them by name beside
 * an empty edit. PlayerAt only wraps a stage in a function; nothing changes until a caller runs it
 * on a LocalData, when it skips the intro, fills the wallet and the missions, and then builds the
 * city and the army. The edit follows the record's pointers without a check, so the record must
 * arrive with its parts in place.
 */
#include "monkey/starting_records.hpp"

#include "core/save/local_data.hpp"

namespace gw {
namespace {

struct Stage {
    int level;
    // Counted from 0, so chapterCount - 1 stands for the last chapter.
    int chapter;
    int factories;
    int topFactoryTier;
    int buildingLevel;
    int soldiers;
    int tanks;
    int armyLevel;
    std::int64_t gold;
    int diamonds;
};

constexpr Stage middle{.level = 15,
                       .chapter = 4,
                       .factories = 9,
                       .topFactoryTier = 1,
                       .buildingLevel = 2,
                       .soldiers = 3,
                       .tanks = 3,
                       .armyLevel = 20,
                       .gold = 500'000'000,
                       .diamonds = 3000};
// Two factory slots stay free.
constexpr Stage late{.level = 55,
                     .chapter = chapterCount - 1,
                     .factories = factorySlotCount - 2,
                     .topFactoryTier = factoryTierCount - 1,
                     .buildingLevel = 8,
                     .soldiers = soliderKindCount,
                     .tanks = 24,
                     .armyLevel = 150,
                     .gold = 900'000'000'000'000'000,
                     .diamonds = 5'000'000};

void BuildCity(LocalData& record, const Stage& stage) {
    auto& factories = record.goldMineData->listGoldFactory;
    factories.clear();
    for (int slot = 0; slot < stage.factories; ++slot) {
        factories.push_back(std::make_shared<GoldFactoryData>());
        // A top tier of 1 gives the slots 0, 1, 0, 1 and so on. The + 1 also keeps the divisor
        // above zero for a top tier of 0.
        factories.back()->tier = slot % (stage.topFactoryTier + 1);
        // Slots 0 and 5 stay without upgrades, while slot 7 gets 2 throughout.
        factories.back()->upgradedNumber.fill(slot % 5);
    }
    record.buildingData->isBuilt.fill(true);
    record.buildingData->upgradeNumber.fill(stage.buildingLevel);
}

void RaiseArmy(BattleData& army, const Stage& stage) {
    for (int id = 0; id < stage.soldiers; ++id) {
        army.listUpgradedSolidersLevel[id] = stage.armyLevel;
        army.listOrderSolidersInBattle[id] = id;
    }
    // A trio shares its kind and tier while its levels run 0, 10, 20. Tank 7 has level 10 and tier
    // 3.
    for (int order = 0; order < stage.tanks; ++order) {
        // In threes of a kind, so that there is something to merge.
        const HeavyTankData tank{.id = order / 3 % tankKindCount, .level = order % 3 * 10, .tier = 2 + order / 6};
        army.listHeavyTanksData.push_back(std::make_shared<HeavyTankData>(tank));
        // Three tanks send only number 0 to battle; 24 send 0, 5, 10, 15 and 20.
        if (order % 5 == 0) army.listOrderHeavyTanksInBattle.push_back(order);
    }
}

RecordEdit PlayerAt(const Stage& stage) {
    // The stage is copied into the function, which may run long after this call.
    return [stage](LocalData& record) {
        SkipIntro(record);
        UserAssetData& wallet = *record.userAssetData;
        wallet.level = stage.level;
        wallet.Balance(CurrencyType::gold) = Number::Exact(stage.gold);
        wallet.Balance(CurrencyType::diamond) = stage.diamonds;
        wallet.Balance(CurrencyType::potion) = stage.diamonds * 10;
        record.mainMissionData->currentMainMissionChapter = stage.chapter;
        // One claim short of the chapter's end.
        record.mainMissionData->currentMainMissionValue.fill(1'000'000);
        record.mainMissionData->isGetMainMissionReward.fill(true);
        record.mainMissionData->isGetMainMissionReward.front() = false;
        BuildCity(record, stage);
        RaiseArmy(*record.battleData, stage);
    };
}

}  // namespace

const std::map<std::string, RecordEdit>& StartingRecords() {
    static const std::map<std::string, RecordEdit> records{
        {"new", {}}, {"middle", PlayerAt(middle)}, {"late", PlayerAt(late)}};
    return records;
}

}  // namespace gw
