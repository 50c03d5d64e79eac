/*
 * Exercises a number type that stores its value in groups of three decimal digits, lowest group
 * first, and so can grow far beyond the built-in integers. The tests cover arithmetic, comparison,
 * short and full texts, percentages and the way back to plain integers. Throughout, results never
 * fall below zero, fractions are cut, and conversions that do not fit stop at the largest value.
 */
#include "core/number/number.hpp"

#include <limits>

#include <gtest/gtest.h>

#include "support/game_data_fixture.hpp"

namespace gw {
namespace {

using Groups = std::vector<float>;

TEST(Number, ArithmeticBorrowsCarriesAndCutsFractions) {
    // 1,500 is {500, 1}. Times 1.5 the upper group gives 1.5, whose half moves down as 500, and
    // 750 + 500 carries again: {250, 2}. The float 1.15 lies slightly below 1.15, hence 2,299,999.
    // A pair such as (1, 2.5) means 2.5 in group 1, or 2,500. FromGroups keeps 1500 in one group
    // until arithmetic carries it over.
    const std::pair<Number, Groups> cases[] = {
        {Number(1'234'567), {567, 234, 1}},
        {Number(999) + 1, {0, 1}},
        {Number(1'000'000) - 1, {999, 999}},
        {Number(5) - 7, {0}},
        {Number(5) - 5, {0}},
        {Number(1500) * 1.5f, {250, 2}},
        {Number(2'000'000) * 1.15f, {999, 299, 2}},
        {Number(1'234'567) * 0, {0}},
        {Number(1000) / 3, {333}},
        {Number(1, 2.5f), {500, 2}},
        {Number(0, 2.5f), {2}},
        {Number(2, 2.5f), {0, 500, 2}},
        {Number::FromGroups({1500}), {1500}},
        {Number::FromGroups({1500}) + 0, {500, 1}},
        {Number::Exact(5'000'000'001), {1, 0, 0, 5}},
        {Number(-3), {0}},
        {Number(1500) * -1, {0}},
    };
    for (const auto& [number, groups] : cases) EXPECT_EQ(number.Groups(), groups);
}

TEST(Number, AddingAnAmountToItselfDoublesIt) {
    Number number = 600'700;
    // Both sides are the same object, so a sum that changed a group before reading it as the
    // operand would go wrong. The 700 + 700 here also forces a carry.
    number += number;
    EXPECT_EQ(number, 1'201'400);
}

TEST(Number, ComparesByGroupCountAndThenFromTheTop) {
    EXPECT_GT(Number(1005), Number(999));
    // The upper group decides, although the lower one, 5 against 7, points the other way.
    EXPECT_GT(Number(2005), Number(1007));
    EXPECT_LT(Number(2005), Number(2007));
    EXPECT_LE(Number(2005), 2005);
}

TEST(Number, ShortTextTruncatesAndDropsTheDecimalFrom99) {
    // Digits are cut, not rounded, and a decimal of 0 is left out: 12,050 gives 12K. Group 5 is
    // the first with a double letter, group 21 ends the series at AQ, and higher ones share XX.
    const std::pair<Number, const char*> cases[] = {
        {0, "0"},        {999, "999"},      {1000, "1K"},    {12'250, "12.2K"}, {12'050, "12K"},  {98'999, "98.9K"},
        {99'950, "99K"}, {5'000'999, "5M"}, {{5, 1}, "1AA"}, {{21, 1}, "1AQ"},  {{22, 1}, "1XX"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(number.DisplayNumber(), text);
    // The flag chooses whether groups of zero are skipped. The text ends in a space either way.
    EXPECT_EQ(Number(1'000'567).FullInforNumber(false), "1M 0K 567 ");
    EXPECT_EQ(Number(1'000'567).FullInforNumber(true), "1M 567 ");
}

TEST(Number, PercentagesOfSmallAndHugeSamples) {
    // A share of nothing counts as 100 percent, which avoids a division by zero.
    EXPECT_EQ(Number(5).PercentOf(0), 100);
    EXPECT_EQ(Number(5).PercentOf(10), 50);
    EXPECT_EQ(Number(3, 1).PercentOf({3, 2}), 50);
    // For huge numbers the ratio is taken in steps of 1/1024: a third becomes 341/1024, slightly
    // less than 33.3 percent.
    EXPECT_EQ(Number(6, 1).PercentOf({6, 3}), 341 * 100.0f / 1024);
}

TEST(Number, ConversionsSaturate) {
    // 16,777,216 is 2 to the power of 24, up to which a float holds every whole number.
    EXPECT_EQ(Number(16'777'216).IntValue(), 16'777'216);
    EXPECT_EQ(Number(3, 3).IntValue(), std::numeric_limits<int>::max());
    EXPECT_EQ(Number(20, 1).IntValue(), std::numeric_limits<int>::max());
    EXPECT_EQ(Number(3, 3).LongValue(), 3'000'000'000);
    EXPECT_EQ(Number(20, 1).LongValue(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ((ShortCutNumber{2, 2.5f}).IntValue(), 2'500'000);
    EXPECT_EQ(Number(2'500'123).MakeShort().NumberValue(), 2'500'000);
}

}  // namespace
}  // namespace gw
