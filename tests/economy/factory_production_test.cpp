/*
 * Drives a single factory's production by hand, in seconds passed to Advance, and checks what it
 * makes, when it stops and what its upgrades cost. The fixture tunes the stats so that chances are
 * 0 or 100 percent, which makes the outcomes certain without fixing the random seed. Products pile
 * up inside the factory until Collect hands them over and empties it. The last tests cover the
 * plain functions behind the mine's milestones and level gates.
 */
#include "economy/gold_mine/factory_production.hpp"

#include "economy/boosts/boost_totals.hpp"
#include "economy/gold_mine/mine_progress.hpp"
#include "platform/engine/random.hpp"
#include "support/game_data_fixture.hpp"

namespace gw {
namespace {

/// A first-tier factory that makes 120 gold in 10 seconds and holds five products.
class FactoryProductionTest : public GameDataTest {
protected:
    static FactoryProduction Factory(float diamondPercent = 0, int criticalRate = 0) {
        Tune([=](CloudCommonData& data) {
            FactoriesStats& stats = data.factoriesStats;
            stats.timeProcess = {10, 0.1f};
            stats.diamondPercent = {diamondPercent, 0};
            stats.goldCapacity = {5, 1};
            stats.baseDiamond = 1;
            stats.typeUpgradeGoldCoeff = {1, 1, 1, 1};
            // The rate is set for gold and for diamonds alike, so a factory is critical in both or
            // in neither. A critical multiplies gold by 2 and diamonds by 3.
            stats.tierStats[0] = {{120, 10}, {3, 3, 3, 3}, {}, 2, criticalRate, 3, criticalRate, 1, 0};
        });
        return FactoryProduction(std::make_shared<GoldFactoryData>());
    }
};

TEST_F(FactoryProductionTest, ACycleIsSpedUpByAtMost90PercentAndItsOvershootIsDropped) {
    FactoryProduction factory = Factory();
    // The two bonuses add up to 110 and are cut to 90.
    const FactoryBoosts boosts = FactoryBoosts::Of({.decreaseTimePercentage = 40}, 70);
    EXPECT_FALSE(factory.Advance(5.2f, boosts));  // 10 / 1.9 is 5.26.
    // 5.2 + 0.3 passes the cycle's end by about 0.24 seconds, and the next cycle still starts from
    // zero.
    EXPECT_TRUE(factory.Advance(0.3f, boosts));
    EXPECT_EQ(factory.CycleFill(), 0);
}

TEST_F(FactoryProductionTest, AProductIsMultipliedByCappedBoostsAndByACritical) {
    struct Case {
        float diamondPercent;
        int criticalRate;
        BoostTotals cards;
        Currency expected;
        std::optional<int> mark;
    };
    // Gold: 120 x 3 x 2 = 720, then 120 x 999, since a multiplier of 1500 is cut to 999. Diamonds:
    // the last case makes 6 with a critical of 3, so a plain product is 2, and the 12 above it is
    // six times that, not fifteen. A boost total left at zero multiplies by one.
    const std::vector<Case> cases{
        {0, 100, {.multipleGold = 3}, {CurrencyType::gold, 720}, 2},
        {0, 0, {.multipleGold = 1500}, {CurrencyType::gold, 119'880}, {}},
        {100, 0, {.increaseDiamondValue = 15}, {CurrencyType::diamond, 12}, {}},
        {100, 100, {}, {CurrencyType::diamond, 6}, 3},
    };
    for (const Case& test : cases) {
        FactoryProduction factory = Factory(test.diamondPercent, test.criticalRate);
        EXPECT_EQ(factory.Advance(10, FactoryBoosts::Of(test.cards, 0)).value().critical, test.mark);
        EXPECT_EQ(factory.Collect(), std::vector{test.expected});
    }
}

TEST_F(FactoryProductionTest, AFullFactoryMakesAndDrawsNothingUntilItIsEmptied) {
    FactoryProduction factory = Factory();
    for (int cycle = 0; cycle < 5; ++cycle) factory.Advance(10, {});
    Random::Seed(7);
    const float firstDraw = Random::Value();
    // Seeding again rewinds the generator. If the full factory drew even one number, the next
    // value would no longer equal the first draw.
    Random::Seed(7);
    EXPECT_FALSE(factory.Advance(10, {}));
    EXPECT_EQ(Random::Value(), firstDraw);

    EXPECT_EQ(factory.Collect().at(0).amount, Number(600));
    EXPECT_TRUE(factory.Collect().empty());
    EXPECT_TRUE(factory.Advance(10, {}));
}

TEST_F(FactoryProductionTest, AnOfferStopsAtTheMaximumAndIsDiscounted) {
    const FactoryProduction factory = Factory();
    const UpgradeOffer offer = factory.Offer(FactoryLine::gold, 50, {});
    EXPECT_EQ(offer.levels, 3);
    // Fifty levels are asked for, but the line ends at 3. Each price is 12% above the last with
    // the fraction dropped: 2,688 x 1.12 = 3,010.56 counts as 3,010.
    EXPECT_EQ(offer.price, Number(2400 + 2688 + 3010));
    EXPECT_EQ(factory.Offer(FactoryLine::gold, 1, {.decreaseUpgradeMoney = 25}).price, Number(1800));
}

TEST(MineProgress, MilestonesPassedTogetherPayOneSumAndEndWithTheNinth) {
    // The fields are the progress within the stretch, its length and its diamonds. Stretches of 5,
    // 10 and 20 end at 5, 15 and 35, so 16 is 1 into the third. Going from 4 to 16 passes two ends
    // and pays 2 + 3, while 5 to 14 pays nothing because 5 was already reached.
    EXPECT_EQ(NextMilestone(4), (Milestone{4, 5, 2}));
    EXPECT_EQ(MilestoneDiamonds(4, 16), 5);
    EXPECT_EQ(NextMilestone(16), (Milestone{1, 20, 4}));
    EXPECT_EQ(MilestoneDiamonds(5, 14), 0);
    EXPECT_EQ(MilestoneDiamonds(3884, 9000), 10);
    EXPECT_FALSE(NextMilestone(3885));
}

TEST(MineProgress, LaterFactoriesNeedAPlayerLevel) {
    // Levels count from zero, so the 9 asked for with 22 factories built is the level 10 a player
    // sees.
    for (const auto& [built, level] : {std::pair{21, 0}, {22, 9}, {30, 9}, {31, 19}, {40, 29}, {48, 29}, {49, 44}}) {
        EXPECT_EQ(RequiredLevelToBuild(built), level) << built;
    }
}

}  // namespace
}  // namespace gw
