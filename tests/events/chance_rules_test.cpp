/*
 * Tests the chance games' rules by drawing from them many times and comparing the counts with the
 * published percentages. A fixed seed makes each statistical run repeatable, so a failure points
 * to a changed rule and not to bad luck. The slot machine is also checked by reading its reels as
 * a player would and by adding up what it returns on average. Draw functions are turned into
 * indices from 0, in the order of the percentages they are held against.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "events/slot_machine/slot_rules.hpp"
#include "events/treasure/treasure_rules.hpp"
#include "events/wheel/wheel_rules.hpp"
#include "platform/engine/random.hpp"
#include "support/game_data_fixture.hpp"

namespace gw {
namespace {

using ChanceRules = GameDataTest;

/// Each outcome, counted from 0, must come within four standard deviations of its percentage.
void ExpectOdds(const std::vector<double>& percentages, const std::function<int()>& draw) {
    constexpr int draws = 200'000;
    Random::Seed(7);
    std::vector<int> counts(percentages.size());
    // A draw outside the table makes at() throw, so an unexpected outcome cannot slip by
    // uncounted.
    for (int i = 0; i < draws; ++i) ++counts.at(draw());
    for (std::size_t outcome = 0; outcome < counts.size(); ++outcome) {
        const double chance = percentages[outcome] / 100;
        // The count is binomial. For 1.02% the expected count is 2,040 with a standard deviation
        // of about 45, so some 180 either way are accepted.
        EXPECT_NEAR(counts[outcome], draws * chance, 4 * std::sqrt(draws * chance * (1 - chance))) << outcome;
    }
}

/// Reads the reels as the prize table tells a player to.
int ResultShownBy(const SlotRules::Faces& faces) {
    const std::set<int> symbols(faces.begin(), faces.end());
    // Three equal symbols name their own row, 0 to 4. Two different symbols mean a pair, row 5;
    // three different ones win row 6 if symbol 4 is among them and otherwise lose.
    if (symbols.size() == 1) return faces[0];
    if (symbols.size() == 2) return 5;
    return symbols.contains(4) ? 6 : 7;
}

TEST_F(ChanceRules, SlotsOpenWithFourWinsAndThenFollowTheRaisedRates) {
    // With rates of zero nothing can be won by chance, so the first four results must come from
    // the fixed opening and the fifth is a loss.
    const SlotRules::Rates never{};
    std::vector<int> opening;
    for (int spin = 0; spin < 5; ++spin) opening.push_back(SlotRules::RandomResult(spin, never));
    EXPECT_EQ(opening, (std::vector{4, 1, 3, 0, 7}));

    const SlotRules::Rates raised = SlotRules::ResultRate(1);
    // Spin 4 is the first one after the opening. The seven winning rates add up to 23.86, and the
    // loss takes the remaining 76.14.
    ExpectOdds({1.02, 1.04, 1.1, 1.2, 1.5, 3, 15, 76.14}, [&] { return SlotRules::RandomResult(4, raised); });
}

TEST_F(ChanceRules, TheReelsShowTheResultThatIsPaid) {
    for (int result = 0; result <= SlotRules::loss; ++result) {
        for (int i = 0; i < 500; ++i) ASSERT_EQ(ResultShownBy(SlotRules::RandomFaces(result)), result);
    }
}

TEST_F(ChanceRules, SlotsKeepAnEdgeEvenOnWednesdayAtEveryBarLevelWithinFiftyBillionDiamonds) {
    BuildingData buildings;
    // The body adds the price of the next level before the loop's step buys it, so the levels
    // checked are those that can be reached for less than fifty billion diamonds.
    for (Number spent; spent < Number(3, 50); buildings.UpgradeBuilding(BuildingType::Survivor)) {
        const SlotRules::Rates rates = SlotRules::ResultRate(buildings.EffectBuilding(BuildingType::Survivor));
        float percentReturned = 0;
        for (int row = 0; row < SlotRules::rowCount; ++row) {
            // Rate times prize for a bet of 1, summed over the winning rows, is the percentage of
            // the bet that comes back on average. At 100 the machine would stop taking diamonds
            // out of the game.
            percentReturned += rates[row] * static_cast<float>(SlotRules::Prize(1, row, true).IntValue());
        }
        ASSERT_LT(percentReturned, 100) << buildings.UpgradeNumber(BuildingType::Survivor);
        spent += buildings.UpgradePrice(CurrencyType::diamond, BuildingType::Survivor);
    }
}

TEST_F(ChanceRules, TreasureCardsFollowTheirTablesAndTheTechCenter) {
    const auto levelOf = [](bool isFree) {
        return [rates = TreasureRules::RewardRates(isFree, 10)] {
            return static_cast<int>(TreasureRules::RandomCard(rates).Level());
        };
    };
    ExpectOdds({65, 20, 15}, levelOf(true));
    ExpectOdds({35, 40, 25}, levelOf(false));
    ExpectOdds({20, 20, 20, 7, 7, 20, 6}, [] {
        // Rates of 100, 0 and 0 fix the level, so the draw varies in the kind of card alone.
        // Subtracting the first card mission turns the kind into an index, which relies on the
        // card missions standing next to each other in the enumeration.
        const DailyMissionName counted = TreasureRules::MissionOf(TreasureRules::RandomCard({100, 0, 0}));
        return static_cast<int>(counted) - static_cast<int>(DailyMissionName::cardMultipleGold);
    });
}

TEST_F(ChanceRules, TheWheelAndItsLastMilestoneFollowTheirTables) {
    ExpectOdds({30, 20, 15, 10, 10, 5, 4, 3, 2, 1}, WheelRules::RandomSpin);

    std::vector<RewardCards> packages;
    for (const int id : {3, 13, 23, 39, 44, 45, 46, 47, 48}) {
        packages.push_back(CardPackage::GetTotalCardsInPackage(id));
    }
    ExpectOdds({24, 24, 24, 24, 0.8, 0.8, 0.8, 0.8, 0.8}, [&] {
        // A reward is recognised by its cards, so the nine packages must differ. One that matches
        // none gives index 9, past the table, and the count throws.
        return static_cast<int>(std::ranges::find(packages, WheelRules::DrawReward(4)) - packages.begin());
    });
}

}  // namespace
}  // namespace gw
