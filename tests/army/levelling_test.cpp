/*
 * Checks upgrade prices, the levels at which upgrading stops, and refunds. Each test first tunes
 * the game data to round numbers, so its expectations do not depend on the shipped balance.
 */
#include "army/barrack/soldier_levelling.hpp"
#include "army/barrack/tank_levelling.hpp"
#include "support/game_data_fixture.hpp"

namespace gw {
namespace {

using Levelling = GameDataTest;
using enum CurrencyType;

TEST_F(Levelling, SoldierPricesFollowTypeLevelCountAndDiscount) {
    Tune([](CloudCommonData& data) { data.upgradeArmiesStats.upgradeSoldierStats = {5, 100, 20}; });
    // Level 0 costs 100 and level 10 costs 200, so ten levels from 0 cost 100 + 110 + ... + 190 =
    // 1450, or 1305 with 10 percent off. From level 20 on nothing is sold, and a request for 50
    // from level 13 is cut to 7.
    const struct {
        int id, level, multiple;
        float discount;
        int levels, price;
    } cases[] = {{0, 0, 1, 0, 1, 100},    {0, 10, 1, 0, 1, 200},    {0, 11, 1, 0, 1, 209}, {2, 0, 1, 0, 1, 200},
                 {0, 0, 10, 0, 10, 1450}, {0, 0, 10, 10, 10, 1305}, {0, 20, 1, 0, 0, 0},   {0, 25, 50, 0, 0, 0}};
    for (const auto& row : cases) {
        const SoldierUpgrade upgrade = QuoteSoldierUpgrade(row.id, row.level, row.multiple, row.discount);
        EXPECT_EQ(upgrade.levels, row.levels) << row.level;
        EXPECT_EQ(upgrade.price.amount, Number(row.price)) << row.level;
    }
    EXPECT_EQ(QuoteSoldierUpgrade(0, 13, 50, 0).levels, 7);
}

TEST_F(Levelling, TanksStopAtEvolveLevelsAndAtTheirTiersMaximum) {
    Tune([](CloudCommonData& data) {
        UpgradeHeavyTankStat& tanks = data.upgradeArmiesStats.upgradeHeavyTankStats;
        tanks.maxLevel.fill(20);
        tanks.maxLevel[3] = 30;
        tanks.evolveLevel = {10, 30};
    });
    using enum UpgradeStatus;
    // The nearer of evolve level and tier maximum decides: from 3 it is 7 levels to 10, from 11 it
    // is 9 to 20. Where both fall on 30, the maximum wins.
    const struct {
        int tier, level;
        LevelStop stop;
    } cases[] = {{2, 3, {levels, 7}},       {2, 10, {evolve, 0}},          {2, 11, {levels, 9}},
                 {2, 20, {tierMaximum, 0}}, {3, 30, {tierMaximum, 0}},     {15, 20, {lastTierMaximum, 0}},
                 {2, 25, {tierMaximum, 0}}, {15, 99, {lastTierMaximum, 0}}};
    for (const auto& row : cases) {
        const HeavyTankData tank{.level = row.level, .tier = row.tier};
        EXPECT_EQ(NextStop(tank), row.stop) << "tier " << row.tier << ", level " << row.level;
    }
}

TEST_F(Levelling, ARefundIsWhatTheLevelsAndTheEvolveStepCost) {
    Tune([](CloudCommonData& data) {
        data.upgradeArmiesStats.upgradeHeavyTankStats.moneyUpgradeBase = {100, 20, 7};
        data.upgradeArmiesStats.upgradeHeavyTankStats.evolveLevel = {3};
    });
    HeavyTankData tank{.tier = 2};
    EXPECT_TRUE(RefundFor({&tank}).empty());
    LevelUp(tank, 3);
    // The evolve step costs twice the 130 gold and 26 potions next in line, and is the only one to
    // take diamonds.
    EXPECT_EQ(LevelUpPrice(tank, 1), (std::vector<Currency>{{gold, 260}, {potion, 52}, {diamond, 7}}));
    LevelUp(tank, 1);
    EXPECT_EQ(tank.level, 4);
    // One tank cost 100 + 110 + 120 + 260 = 590 gold. It is listed twice, so the refund counts it
    // twice.
    EXPECT_EQ(RefundFor({&tank, &tank}), (std::vector<Currency>{{gold, 1180}, {potion, 236}, {diamond, 14}}));
}

}  // namespace
}  // namespace gw
