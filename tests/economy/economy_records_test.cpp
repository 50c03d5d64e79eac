/*
 * Checks the arithmetic of the economy's records and price tables without running the game. Many
 * of the tests first overwrite the shared game data through Tune, then build a record by hand and
 * ask it for values, so the expected numbers follow from the tuned ones. The records are handed no
 * stats of their own, which is why Tune has to come before the questions. The factory price tables
 * are instead recomputed slot by slot from their growth rules.
 */
#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "economy/boosts/techs_data.hpp"
#include "economy/gold_mine/gold_mine_data.hpp"
#include "economy/resources/resources_data.hpp"
#include "support/game_data_fixture.hpp"

namespace gw {
namespace {

using EconomyRecords = GameDataTest;

TEST_F(EconomyRecords, FactoryValuesRoundHalvesToEvenAndStopAtTheTiersLimits) {
    Tune([](CloudCommonData& data) {
        data.factoriesStats.timeProcess = {10, 0.25f};
        data.factoriesStats.diamondPercent = {1, 0.125f};
        data.factoriesStats.goldCapacity = {10, 3};
        data.factoriesStats.tierStats[0].maxLevel = {19, 8, 9, 4};
    });
    // Each entry is the level of one line, and 0.25 and 0.125 are exact in binary, so the ties
    // below are real. Time is 10 - 0.25 = 9.75, a tie that goes to 9.8, while two more levels give
    // 9.25, which goes to 9.2. The diamond chance is 1.125 and goes to 1.12.
    const GoldFactoryData factory{.upgradedNumber = {1, 1, 0, 1}};
    EXPECT_EQ(factory.GetTimeFactory(), 9.8f);
    EXPECT_EQ(factory.GetTimeFactory(2), 9.2f);
    // Asking for 50 more levels stops at the tier's maximum of 19: 10 - 19 x 0.25 = 5.25, which
    // comes back with both decimals. The chance stops at 8 levels and the capacity at 4, giving 1
    // + 1 = 2 and 10 + 12 = 22.
    EXPECT_EQ(factory.GetTimeFactory(50), 5.25f);
    EXPECT_EQ(factory.GetValueDiamondPercent(), 1.12f);
    EXPECT_EQ(factory.GetValueDiamondPercent(50), 2);
    EXPECT_EQ(factory.GetProductCapacity(), 13);
    EXPECT_EQ(factory.GetProductCapacity(50), 22);
    // One line a single level short of its maximum is enough to refuse the tier upgrade.
    EXPECT_FALSE((GoldFactoryData{.upgradedNumber = {19, 8, 9, 3}}).IsUpgradeAble());
    EXPECT_TRUE((GoldFactoryData{.upgradedNumber = {19, 8, 9, 4}}).IsUpgradeAble());
}

TEST_F(EconomyRecords, LinePricesGrowAFifthFasterThanGold) {
    Tune([](CloudCommonData& data) {
        data.factoriesStats.tierStats[1].exploitedGold = {21, 10};
        data.factoriesStats.typeUpgradeGoldCoeff = {1, 2, 1, 1};
    });
    const GoldFactoryData factory{.tier = 1, .upgradedNumber = {0, 1, 2, 0}};
    EXPECT_EQ(factory.GetExploitedGoldFromBase(), 25);                            // 21, 23, 25
    // The fraction is dropped, not rounded: 840 x 1.12 is 940.8 and counts as 940. The total below
    // cuts at each level before it grows again, so 420 leads to 470.4, then 470 leads to 526.4.
    EXPECT_EQ(factory.GetUpgradedGoldFromBase(FactoryLine::diamondChance), 940);  // 840 + 12%
    EXPECT_EQ(factory.GetTotalUpgradedGold(420, 3), 420 + 470 + 526);
    EXPECT_EQ(GameData().factoriesStats.GetMoneyFactoryPrice(1, true), 650);
    // Slot 60 lies past the table and gets the price of the last slot, 57: 10 + 10 x (1 + 4 + ...
    // + 57 x 57) = 633,660, tidied to 634,000.
    EXPECT_EQ(GameData().factoriesStats.GetMoneyFactoryPrice(60, false), 634'000);
}

/// Whether a price of the tables is the given one rounded to three significant figures, halves to even.
testing::AssertionResult IsTidied(const ShortCutNumber& price, double exact) {
    // The unit is the place of the third significant figure. For 1,098.5 the logarithm's floor is
    // 3, so the unit is 10, and 109.85 units become 110, or 1,100.
    const double unit = std::pow(10.0, std::floor(std::log10(exact)) - 2);
    const double tidy = std::nearbyint(exact / unit) * unit;
    const double value = price.coeff * std::pow(1000.0, price.powerOf);
    // The tolerance is relative, to absorb floating-point error at any size. A slip of one in the
    // third figure is at least a thousandth of the price and still fails.
    if (std::abs(value - tidy) <= tidy * 1e-6) return testing::AssertionSuccess();
    return testing::AssertionFailure() << value << " is not " << tidy;
}

TEST_F(EconomyRecords, FactoryPricesGrowByTheirRulesToTheLastSlot) {
    const FactoriesStats& stats = GameData().factoriesStats;
    EXPECT_EQ(stats.GetMoneyFactoryPrice(3, true), 1'100);  // 500 x 1.3 x 1.3 x 1.3 = 1,098.5
    EXPECT_EQ(stats.GetMoneyFactoryPrice(3, false), 150);   // 10 + 10 + 40 + 90
    double gold = 500;
    double diamonds = 10;
    // Gold and diamonds carry the exact running values from slot to slot, so a table built by
    // growing already tidied prices would drift away and fail. Slot 0 holds the starting prices
    // and is not compared.
    for (int slot = 1; slot < factorySlotCount; ++slot) {
        gold *= slot < 22 ? 1.3 : slot < 40 ? 1.5 : 3;
        diamonds += 10.0 * slot * slot;
        EXPECT_TRUE(IsTidied(stats.goldPriceOfFactory[slot], gold)) << "gold for " << slot;
        EXPECT_TRUE(IsTidied(stats.diamondPriceOfFactory[slot], diamonds)) << "diamonds for " << slot;
    }
}

// A fresh mine already has one factory at tier 0, worth 100. The second counts 300 for tier 2 and
// 4 for its levels; the upgrade wipes the levels, which leaves 400 for tier 3. That is the top
// tier, so a second upgrade is refused.
TEST_F(EconomyRecords, ATierUpgradeResetsTheFactoryAndMovesTheMineCoefficient) {
    GoldMineData mine;
    const auto second = mine.AddGoldFactoryData();
    *second = {.tier = 2, .upgradedNumber = {1, 9, 2, 9}, .productInContainer = {70, 1}, .currentCapacity = 3};
    EXPECT_EQ(mine.GoldMineCoeff(), 100 + 304);

    EXPECT_TRUE(second->UpgradeTier());
    EXPECT_FALSE(second->UpgradeTier());
    EXPECT_EQ(mine.GoldMineCoeff(), 100 + 400);
    EXPECT_EQ(second->productInContainer[0], 0);
    EXPECT_EQ(mine.MinTier(), 0);
    EXPECT_EQ(mine.FirstFactoryAtTier(3), 1);
    EXPECT_EQ(mine.FirstFactoryAtTier(2), -1);
}

TEST_F(EconomyRecords, TimeAwayBringsBackSpinsOneByOneAndRunsTheCooldownsDown) {
    Tune([](CloudCommonData& data) {
        data.listVideoRewardPgDatas[0].adsCd = 3'600;
        data.listVideoRewardPgDatas[1].adsCd = 600;
    });
    struct Case {
        int turns, countdown, away, turnsAfter, countdownAfter;
    };
    // A spin returns every 900 seconds, up to ten. In the first case 2,000 - 300 leaves 1,700
    // after the fifth spin and 800 after the sixth, so 100 remain. A full set holds its countdown
    // at 900, and a stored countdown above 900 is cut to 900 first, so 899 seconds away leave 1.
    for (const Case& c : {Case{4, 300, 2'000, 6, 100}, Case{9, 100, 5'000, 10, 900}, Case{0, 5'000, 899, 0, 1},
                          Case{10, 900, 100, 10, 900}}) {
        TechsData techs{.cooldownSpinMachineTime = c.countdown, .freeTurnsToSpin = c.turns};
        techs.CatchUp(c.away);
        EXPECT_EQ(techs.freeTurnsToSpin, c.turnsAfter) << c.turns << " spins away for " << c.away;
        EXPECT_EQ(techs.cooldownSpinMachineTime, c.countdownAfter) << c.turns << " spins away for " << c.away;
    }
    for (const auto& [away, after] : {std::pair{1'000, std::array{2'600, 0}}, std::pair{4'000, std::array{0, 0}}}) {
        TechsData techs{.cdPackageVR = {3'600, 1'000}};
        techs.CatchUp(away);
        EXPECT_EQ(techs.cdPackageVR, after) << away;
    }
}

TEST_F(EconomyRecords, ResourcesDrainPerFactoryExceptBloodAndNeverWrap) {
    Tune([](CloudCommonData& data) {
        data.speedUpResStats.deltaResDecrease = 10;
        data.speedUpResStats.resourcePriceCoeff = 3000;
        data.bloodResStats.deltaResDecrease = 2;
    });
    ResourcesData houses;
    houses.garage->currentValue = houses.hospital->currentValue = 1000;
    // The stock lasts 1000 / (10 x 3) = 33.3 seconds, counted up to 34.
    EXPECT_EQ(houses.garage->CurrentTimeHouse(3), 34);
    // A negative absence, as from a clock set back, must change nothing. The ten seconds after it
    // cost the garage 10 x 10 x 3 = 300, but the hospital just 2 x 10 = 20 whatever the number of
    // factories.
    houses.DecreaseResourceOfflineTime(-50, 3);
    houses.DecreaseResourceOfflineTime(10, 3);
    EXPECT_EQ(houses.garage->currentValue, 700);
    EXPECT_EQ(houses.hospital->currentValue, 980);
    // Both results are beyond a 32-bit integer, so the products have to be formed in a wider type:
    // 10 x 100,000,001 x 58 for the drain and 1,000,001 x 3,000 for the price.
    EXPECT_EQ(ResourceDrain(ResourceType::oil, 100'000'001, 58).LongValue(), 58'000'000'580);
    EXPECT_EQ(ResourcePrice(1'000'001, ResourceType::oil).LongValue(), 3'000'003'000);
}

TEST_F(EconomyRecords, IronComesFromTheBarriersFirst) {
    ResourcesData houses;
    houses.barriers[0]->currentValue = 30;
    houses.barriers[2]->currentValue = 40;
    houses.securities[0]->currentValue = 5;
    // The first barrier gives its 30 and the third the other 20, so the 5 in the securities stay
    // untouched. Asking for more than there is empties the houses and stops at zero.
    houses.SubtractIron(50);
    EXPECT_EQ(houses.barriers[2]->currentValue, 20);
    EXPECT_EQ(houses.TotalIron(), 25);
    houses.SubtractIron(1000);
    EXPECT_EQ(houses.TotalIron(), 0);
}

TEST_F(EconomyRecords, UpgradesRaiseWholeGroupsAndRespectEffectCaps) {
    Tune([](CloudCommonData& data) {
        data.protectResStats = {100, 50, 1, 1, 5, 50};
        data.barrackStats = {5, 2, 10, 10};
        data.techStats = {9.5f, 0.7f, 10, 10};
    });
    ResourcesData houses;
    houses.UpgradeResHouse(ResourceHouseType::Security);
    // One upgrade lifts the whole group, so the third security house is at level 1 too, and the
    // argument looks one level further: 100 x 1.5 x 1.5 = 225. The barriers keep their own level.
    EXPECT_EQ(houses.securities[2]->CalculateResourceCapacity(1), 225);
    EXPECT_EQ(houses.barriers[0]->CalculateResourceCapacity(), 100);
    EXPECT_EQ(houses.UpgradeHousePrice(CurrencyType::diamond, ResourceHouseType::Security), 7);
    EXPECT_EQ(houses.UpgradeHousePrice(CurrencyType::potion, ResourceHouseType::Security), 3);

    BuildingData buildings{.upgradeNumber = {50}};
    buildings.UpgradeBuilding(BuildingType::MainBuilding);
    EXPECT_EQ(buildings.upgradeNumber[5], 1);
    // At 2 per level on top of 5, fifty levels would pass 100, so the effect is held at 99. The
    // tech center likewise would go from 9.5 to 10.2 and stops at 10.
    EXPECT_EQ(buildings.EffectBuilding(BuildingType::Barrack), 99);
    EXPECT_EQ(buildings.EffectBuilding(BuildingType::TechCenter), 9.5f);
    EXPECT_EQ(buildings.EffectBuilding(BuildingType::TechCenter, 1), 10);
}

TEST_F(EconomyRecords, PackagesGiveBoostsFirstAndUnknownIdsNothing) {
    const TechCard boost{{LevelCard::RARE, 4}, 60, CardTechType::multipleGold};
    const CurrencyCard potions{{LevelCard::COMMON, 20}, CurrencyType::potion};
    const NormalCard exp{{LevelCard::COMMON, 5}, CardNormalType::exp};
    Tune([&](CloudCommonData& data) {
        // Id 3 is listed twice on purpose of the lookup: the first entry wins, or the empty second
        // one would hide its cards. Packages keep the order of the ids asked for, and 99 adds
        // nothing.
        data.listPackageReward = {{3, {boost}, {potions}, {exp}}, {3}, {4, {}, {potions}}};
    });
    EXPECT_EQ(CardPackage::GetTotalCardsInPackages(std::array{4, 99, 3}), (RewardCards{potions, boost, potions, exp}));
    EXPECT_FALSE(IsReachedToMaxTechValue(boost, 249));
    EXPECT_TRUE(IsReachedToMaxTechValue(boost, 250));
}

TEST_F(EconomyRecords, DrawnBoostsLastWholeHalfMinutesBelowTheHighBound) {
    const TechCardStats stats{.coeffRareValue = {5, 5}, .timeRareValue = {60, 135}};
    std::set<int> times;
    for (int i = 0; i < 100; ++i) {
        const auto [coefficient, time] = stats.GetRandomStats(LevelCard::RARE);
        EXPECT_EQ(coefficient, 5);
        times.insert(time);
    }
    // The high bound of 135 seconds holds four whole half minutes, and the fourth is left out, so
    // 120 is not expected. A hundred draws make it practically certain that both remaining values
    // turn up.
    EXPECT_EQ(times, (std::set{60, 90}));
}

}  // namespace
}  // namespace gw
