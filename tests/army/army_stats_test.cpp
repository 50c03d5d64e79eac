/*
 * Checks the arithmetic of soldier, tank, zombie and reward figures against numbers worked out by
 * hand. Each test first writes the table entries that it relies on through Tune, and then reads
 * the computed stats. Several expected values depend on where fractions are cut, and others on
 * figures that stop at the largest int.
 */
#include <limits>

#include <gtest/gtest.h>

#include "army/roster/all_infor_heavy_tank.hpp"
#include "support/game_data_fixture.hpp"

namespace gw {
namespace {

constexpr int largest = std::numeric_limits<int>::max();

using ArmyStats = GameDataTest;

TEST_F(ArmyStats, SoldiersGainTheirIdPerLevelAndALockedOneLosesNothing) {
    Tune([](CloudCommonData& data) {
        data.listSolidersStats[3].damage = 100;
        data.upgradeArmiesStats.upgradeSoldierStats.atk = 2;
    });
    // The gain of 50 fits ten levels of 5 each, the id 3 plus the atk of 2.
    EXPECT_EQ(SoliderStats::AtLevel(3, 10).damage, 150);
    EXPECT_EQ(SoliderStats::AtLevel(3, BattleData::lockedSolider).damage, 100);
    EXPECT_EQ(ConvertASToAT(410), 1.25f);
    EXPECT_EQ(ConvertASToAT(2000), 0.25f);
}

TEST_F(ArmyStats, TanksGrowByTierLevelAndEvolveSteps) {
    Tune([](CloudCommonData& data) {
        HeavyTanksStats& kind = data.listHeavyTanksStats[0];
        kind.damage = 101;
        kind.def = 11;
        kind.hp = 1000;
        kind.rareLevel = 1;
        kind.typeEffect = TankTalent::hp;
        kind.coeffEffect = 100;
        data.upgradeArmiesStats.upgradeHeavyTankStats.indexUpgrades[1] = {
            .def = 2, .evolveDef = 1, .atk = 10, .evolveAtk = 2, .hp = 100, .evolveHp = 5};
    });
    // Tier 10 is x2.5, and x4 for the favoured hit points: 252, 27 and 4000.
    const AllInforHeavyTank tank(0, std::make_shared<HeavyTankData>(HeavyTankData{.level = 10, .tier = 10}));
    // Fractions are dropped, not rounded: 62.8 x 12 + 252 is 1005.6. The tier's share is cut
    // before it is added, as 101 x 2.5 is 252.5 and counts as 252.
    EXPECT_EQ(tank.fullStats.damage, 1005);  // (37.8 + 25) x 12 + 252
    EXPECT_EQ(tank.fullStats.def, 126);      // (4.05 + 5) x 11 + 27
    EXPECT_EQ(tank.fullStats.hp, 28'000);    // (1200 + 400) x 15 + 4000
    // Works from the stats after their cut: 150.75 is 0.15 of 1005, and 18.9 is 0.15 of 126. The
    // sum of 10096.5 is cut again.
    EXPECT_EQ(tank.power, 10'096);           // 8400 + (150.75 + 18.9) x 10
    EXPECT_EQ(HeavyTanksStats::FullStats(0, 10, 9).damage, 817);
    // The arguments are id, tier and level. So high a level must stop at the largest int instead
    // of wrapping to a negative one.
    EXPECT_EQ(HeavyTanksStats::FullStats(0, 15, 100'000'000).hp, largest);
}

TEST_F(ArmyStats, ZombiesScaleByLevelSizeAndDifficultyWithoutWrapping) {
    Tune([](CloudCommonData& data) {
        data.listRangeZombiesStats[0] = {{3, "Spitter", 50, 100, 20, 10, 100, 0, 0, 12, 3}};
        data.upgradeZombiesStats = {10, 10, 0, 10, 5, 2, 5};
    });
    const BaseZombiesStats big = BaseZombiesStats::Scaled({3, 3, ZombieSize::big}, 1);
    // 133 is 100 raised by a tenth three times, 133.1, with the fraction cut before the other
    // factors apply.
    EXPECT_EQ(big.hp, 133 * 2 * 10);
    EXPECT_EQ(big.armor, 20 * 2 * 10);
    EXPECT_EQ(big.attackRange, 6);
    EXPECT_EQ(big.moveSpeed, 13);
    EXPECT_EQ(big.attackSpeed, 115);
    EXPECT_EQ(BaseZombiesStats::PowerZombies({3, 0, ZombieSize::boss}), 600);  // 75 + (37.5 + 15) x 10

    const BaseZombiesStats ancient = BaseZombiesStats::Scaled({3, 500, ZombieSize::boss}, 2);
    EXPECT_EQ(ancient.hp, largest);
    EXPECT_EQ(ancient.damage, largest);
    // Speed has a far lower ceiling than hit points and damage, and stays at 30 even at level 500.
    EXPECT_EQ(ancient.moveSpeed, 30);
    EXPECT_GT(BaseZombiesStats::PowerZombies({3, 500, ZombieSize::boss}), 2'000'000'000);
}

TEST_F(ArmyStats, ARoundPaysByLevelAndHeadCountEvenWithoutItsPackage) {
    Tune([](CloudCommonData& data) {
        data.listPackageReward = {
            {7, {}, {{{LevelCard::RARE, 3}, CurrencyType::gold}, {{LevelCard::RARE, 2}, CurrencyType::diamond}}}};
    });
    RoundData round{.listTurnData = {{0, 5, {{5}}}, {9, 5, {{3}, {2}}}}, .rewardRoundIds = {7}, .potionPerZombie = 4};
    const auto amounts = [&] {
        std::vector<float> values;
        for (const RewardCard& card : round.Rewards(4)) values.push_back(card.CoefficientValue());
        return values;
    };
    // At level 4 the 3 gold count five times, while the 2 diamonds stay as they are. The potions
    // are 4 x 11.
    EXPECT_EQ(amounts(), (std::vector<float>{15, 2, 44, 500}));
    // No package 8 is listed. Its two cards stay in place with nothing on them, so the later cards
    // keep their positions and amounts.
    round.rewardRoundIds = {8};
    EXPECT_EQ(amounts(), (std::vector<float>{0, 0, 44, 500}));
}

}  // namespace
}  // namespace gw
