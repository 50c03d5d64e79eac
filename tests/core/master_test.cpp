/*
 * Pins down the small helpers that much of the game's arithmetic and text rests on: growth,
 * weighted chance, draws without repeats, durations, version comparison and the writing of data
 * files. Most cases are plain tables of input and expected output. Chance is tested in two ways,
 * by giving the roll directly and by counting many draws from a seeded generator. The file tests
 * write into a temporary folder and read the result back.
 */
#include "core/toolbox/master.hpp"

#include <limits>

#include <gmock/gmock.h>

#include "core/data/excel_manager.hpp"
#include "core/data/json_helper.hpp"
#include "core/time/date.hpp"
#include "core/toolbox/random_no_repeat.hpp"
#include "platform/device/files.hpp"
#include "support/game_data_fixture.hpp"
#include "support/temp_folder.hpp"

namespace gw {
namespace {

TEST(Master, GrowthCutsTheFractionAtEveryStep) {
    // Every step cuts to a whole number: 100, 110, 121, then 133.1 becomes 133. Hence 9 never
    // grows at 10 percent, since 9.9 is cut back to 9 each time.
    EXPECT_EQ(Master::IncreaseValues(100, 3, 10), 133);
    EXPECT_EQ(Master::IncreaseValues(9, 50, 10), 9);
    EXPECT_EQ(Master::IncreaseValues(100, 500, 10), std::numeric_limits<int>::max());
    EXPECT_EQ(Master::IncreaseValues(Number(100), 3, 10), 133);
    // Sums the prices of the three steps, 100 + 110 + 121. The 133 reached afterwards is not part
    // of it.
    EXPECT_EQ(Master::GetTotalMoneyUpgrade(100, 3, 10), 331);
    EXPECT_EQ(Master::GetTotalMoneyUpgrade(100, 0, 10), 0);
}

TEST(Master, WeightedPickHasHalfOpenBandsAndARemainder) {
    const float weights[] = {50, 0, 30, 10};
    // The bands are 0 to 50, an empty one, 50 to 80 and 80 to 90, each without its upper end. A
    // roll of 50 thus skips the weight of 0, and 90 lies past the last band and gives 4, the
    // number of weights, meaning none.
    for (const auto& [roll, index] : {std::pair{0.0f, 0}, {49.9f, 0}, {50, 2}, {80, 3}, {90, 4}}) {
        EXPECT_EQ(Master::BandOf(roll, weights), index) << roll;
    }

    // A fixed seed makes the count repeatable. A weight of 30 in 100 predicts 3000 hits, and the
    // allowed 200 is more than four standard deviations.
    Random::Seed(1);
    int hits = 0;
    for (int i = 0; i < 10'000; ++i) {
        hits += Master::RandomRate(weights) == 2;
        ASSERT_FALSE(Master::RandomRate(0));
        ASSERT_TRUE(Master::RandomRate(100));
    }
    EXPECT_NEAR(hits, 3000, 200);
}

TEST(Master, NoRepeatDrawsEveryElementOncePerRound) {
    // The value 2 is in the bag twice and must come out twice per round. Several rounds show that
    // the bag refills just when it is empty.
    RandomNoRepeat<int> bag({1, 2, 2, 3});
    for (int round = 0; round < 5; ++round) {
        const std::vector drawn{bag.Random(), bag.Random(), bag.Random(), bag.Random()};
        EXPECT_THAT(drawn, testing::UnorderedElementsAre(1, 2, 2, 3));
    }
}

TEST(Master, DurationTexts) {
    using namespace Master;
    // The forms differ in what they leave out: 3725 seconds are 1 h 2 min 5 s, but ConvertSecond2
    // shows no hours and gives 02:05. ConvertMinute takes minutes, so 1563 is 1440 + 120 + 3.
    const std::pair<std::string, const char*> cases[] = {
        {ConvertSecond(5), "05"},
        {ConvertSecond(60), "01:00"},
        {ConvertSecond(3599), "59:59"},
        {ConvertSecond(86'399), "23:59:59"},
        {ConvertSecond(90'061), "1d 01:01:01"},
        {ConvertSecond2(3725), "02:05"},
        {ConvertSecondWithPara(5), "5s"},
        {ConvertSecondWithPara(125), "02m 05s"},
        {ConvertSecondWithPara(3725), "01h 02m 05s"},
        {ConvertSecondWithPara(86'400), "> 2 days"},
        {ConvertMinute(45), "45m"},
        {ConvertMinute(307), "05h 07m"},
        {ConvertMinute(1563), "01d 02h 03m"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Master, VersionsCompareByNumericParts) {
    EXPECT_EQ(Master::CheckVer("1.2.0", "1.2.0"), 0);
    EXPECT_EQ(Master::CheckVer("1.3", "1.2.9"), 1);
    // As text "1.10" would sort before "1.2", but as a number 10 is above 2. In the next case,
    // with equal leading parts, the version with fewer parts is the lower one.
    EXPECT_EQ(Master::CheckVer("1.2", "1.10"), -1);
    EXPECT_EQ(Master::CheckVer("1.2", "1.2.0"), -1);
    // A version needs two to four parts made of digits that fit the number type. Anything else has
    // no order, so the result is empty rather than 0.
    for (const char* bad : {"", "1", "1.", "1..2", "1.-2", "1.2b", "1.2.3.4.5", "1.99999999999"}) {
        EXPECT_EQ(Master::CheckVer("1.0", bad), std::nullopt) << bad;
    }
}

TEST(AuthoringFiles, AreWrittenUnderTheirExtensionAndReadBack) {
    const TempFolder folder;
    const Date date{.year = 2027, .month = 2, .day = 3};
    JsonHelper::SaveJson(folder.Path() / "day", date);
    EXPECT_EQ(JsonHelper::LoadJson<Date>(folder.Path() / "day"), date);
    // The path is given without an extension and the file appears as prices.csv. The header comes
    // first, and the last row ends in a line break too.
    ASSERT_TRUE(ExcelManager::CreateExcelFile(folder.Path() / "prices", {"level", "gold"}, {{"1", "5"}, {"2", "8"}}));
    EXPECT_EQ(device::ReadFile(folder.Path() / "prices.csv"), "level,gold\n1,5\n2,8\n");
}

TEST(JsonHelper, FormatsStructureButNotTheInsideOfStrings) {
    // The string holds an escaped quote, a brace and a colon, then an escaped backslash right
    // before its closing quote. A formatter that merely looked at the character before a quote
    // would miss the end of the string.
    EXPECT_EQ(JsonHelper::FormatJson(R"({"a":"x\",{:\\","b":[2,3]})"), R"({
    "a": "x\",{:\\",
    "b": [
        2,
        3
    ]
})");
}

}  // namespace
}  // namespace gw
