/*
 * Does arithmetic, comparison and formatting on amounts held as base-1000 groups, least
 * significant first. The arithmetic operators change the groups one by one and then call
 * Normalise, which restores the form that comparison relies on: whole groups from 0 to 999, with
 * no zero group on top of others. The constructors and FromGroups do only part of that work or
 * none, so their input has to fit.
 */
#include "core/number/number.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "core/data/record.hpp"
#include "platform/engine/math.hpp"

namespace gw {
namespace {

constexpr float groupBase = 1000;
/// Keeps a group finite whatever it is scaled by, so that carrying always ends.
constexpr float largestGroup = 1e30f;
// Limits the groups that a checked value from the game data can create to 101.
constexpr int largestPowerOf = 100;
/// From this top group on, the short text has no decimal.
constexpr float noDecimalFrom = 99;
constexpr int percentHalvings = 10;

// Negative values and NaN become 0, since neither is greater than 0, and infinity becomes the
// largest group.
float Bounded(float group) {
    return group > 0 ? std::min(group, largestGroup) : 0;
}

float GroupWeight(int index) {
    return std::pow(groupBase, static_cast<float>(index));
}

/// Binary long division, for amounts too large for an int.
float PercentByHalving(Number rest, Number sample) {
    float percent = 0;
    float share = 100;
    // The steps try 50, 25, 12.5 percent and so on. For 3B of 4B, 2B fits and leaves 1B, then 1B
    // fits and leaves nothing, which gives 75. Ten steps resolve about 0.1 percent.
    for (int step = 0; step < percentHalvings; ++step) {
        sample /= 2;
        share /= 2;
        if (rest >= sample) {
            rest -= sample;
            percent += share;
        }
    }
    return percent;
}

}  // namespace

// Carrying is enough here, as the value is whole and not negative: 1,234,567 becomes the groups
// 567, 234 and 1.
Number::Number(int value) : listData{Bounded(static_cast<float>(value))} {
    Carry();
}

// A power of 2 with 1.5 gives the groups 0, 500 and 1. With a power of 0 the fraction is dropped.
// Nothing is carried, so `coeff` must already be below 1000.
Number::Number(int powerOf, float coeff) : listData(std::max(powerOf, 0) + 1, 0) {
    listData.back() = std::trunc(coeff);
    if (powerOf > 0) listData[powerOf - 1] = std::trunc((coeff - listData.back()) * groupBase);
}

Number Number::FromGroups(std::vector<float> groups) {
    Number number;
    // An empty list leaves the single zero group in place, because other methods read the top
    // group without asking whether there is one.
    if (!groups.empty()) number.listData = std::move(groups);
    return number;
}

Number Number::Exact(std::int64_t value) {
    std::vector<float> groups;
    // Splitting in integers keeps each group below 1000, which a float holds exactly. Zero or less
    // yields no group and so the number 0.
    for (; value > 0; value /= 1000) groups.push_back(static_cast<float>(value % 1000));
    return FromGroups(std::move(groups));
}

Number& Number::operator+=(const Number& number) {
    listData.resize(std::max(listData.size(), number.listData.size()));
    for (std::size_t i = 0; i < number.listData.size(); ++i) listData[i] += number.listData[i];
    Normalise();
    return *this;
}

Number& Number::operator-=(const Number& number) {
    // With the smaller and equal cases gone, the top group cannot end up negative, so Borrow finds
    // a higher group to take from.
    if (*this <= number) return *this = Number();
    for (std::size_t i = 0; i < number.listData.size(); ++i) listData[i] -= number.listData[i];
    Normalise();
    return *this;
}

Number& Number::operator*=(float factor) {
    for (float& group : listData) group = Bounded(group * factor);
    Normalise();
    return *this;
}

Number& Number::operator/=(float divisor) {
    // Dividing by 0 gives a huge but finite amount, or 0 if the amount was 0.
    for (float& group : listData) group = Bounded(group / divisor);
    Normalise();
    return *this;
}

std::strong_ordering Number::operator<=>(const Number& number) const {
    if (listData.size() != number.listData.size()) return listData.size() <=> number.listData.size();
    // With equal group counts, the highest group that differs decides: 2,000 beats 1,999 on its
    // top group alone.
    const auto [mine, theirs] = std::mismatch(listData.rbegin(), listData.rend(), number.listData.rbegin());
    if (mine == listData.rend()) return std::strong_ordering::equal;
    return *mine < *theirs ? std::strong_ordering::less : std::strong_ordering::greater;
}

int Number::IntValue() const {
    // Five groups mean at least 10^12, beyond any int. Four can still fit, such as 2,000,000,000,
    // so they are summed.
    if (listData.size() > 4) return std::numeric_limits<int>::max();
    float sum = 0;
    for (int i = 0; i < std::ssize(listData); ++i) sum += listData[i] * GroupWeight(i);
    return SaturateToInt(sum);
}

std::int64_t Number::LongValue() const {
    constexpr auto largest = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    for (auto group = listData.rbegin(); group != listData.rend(); ++group) {
        const int digits = std::max(SaturateToInt(*group), 0);
        // Tested before the multiplication, since a signed overflow could not be detected
        // afterwards.
        if (value > (largest - digits) / 1000) return largest;
        value = value * 1000 + digits;
    }
    return value;
}

float Number::PercentOf(const Number& numbSample) const {
    // Also covers a sample of 0, so the division below never has a zero divisor. Below a billion,
    // both values fit an int.
    if (*this >= numbSample) return 100;
    if (numbSample.IsOverLoad()) return PercentByHalving(*this, numbSample);
    return static_cast<float>(IntValue()) / static_cast<float>(numbSample.IntValue()) * 100;
}

ShortCutNumber Number::MakeShort() const {
    const int top = static_cast<int>(listData.size()) - 1;
    return {top, listData[top] + (top > 0 ? listData[top - 1] / groupBase : 0)};
}

std::string Number::DisplayNumber() const {
    const int top = static_cast<int>(listData.size()) - 1;
    // The decimal is the hundreds digit of the next group: 12,200 shows as 12.2K, 12,000 as 12K
    // and 150,400 as 150K.
    const int decimal = top > 0 && listData[top] < noDecimalFrom ? SaturateToInt(listData[top - 1] / 100) : 0;
    if (decimal == 0) return fmt::format("{:.0f}{}", listData[top], Parameter(top));
    return fmt::format("{:.0f}.{}{}", listData[top], decimal, Parameter(top));
}

std::string Number::FullInforNumber(bool ignoreZero) const {
    std::string text;
    for (int i = static_cast<int>(listData.size()) - 1; i >= 0; --i) {
        if (!ignoreZero || listData[i] != 0) text += fmt::format("{:.0f}{} ", listData[i], Parameter(i));
    }
    return text;
}

std::string Number::Parameter(int coefficient) {
    static constexpr std::array suffixes{"",   "K",  "M",  "B",  "T",  "AA", "AB", "AC", "AD", "AE", "AF",
                                         "AG", "AH", "AI", "AJ", "AK", "AL", "AM", "AN", "AO", "AP", "AQ"};
    return coefficient >= 0 && coefficient < std::ssize(suffixes) ? suffixes[coefficient] : "XX";
}

void Number::Check() const {
    Require(!listData.empty(), "missing");
    for (const float group : listData) {
        Require(group == std::trunc(Bounded(group)), "a group must be a whole number of 0 or more");
    }
}

// The order matters. Borrow comes first because MoveFractionsDown turns negative groups into 0.
// Fractions move before Carry because they can lift a group to 1000 or more. Trim comes last
// because the earlier steps can empty the top group: 1,000 - 1 goes from -1 and 1 to 999 and 0,
// then to 999.
void Number::Normalise() {
    Borrow();
    MoveFractionsDown();
    Carry();
    Trim();
}

void Number::Borrow() {
    for (std::size_t i = 0; i + 1 < listData.size(); ++i) {
        if (listData[i] >= 0) continue;
        listData[i] += groupBase;
        listData[i + 1] -= 1;
    }
}

void Number::MoveFractionsDown() {
    // Runs from the top down, so that a fraction reaches the group below before that one is cut:
    // 1.5K becomes 500 and 1. The fraction of the lowest group is lost.
    for (std::size_t i = listData.size(); i-- > 0;) {
        const float whole = std::trunc(listData[i]);
        if (i > 0) listData[i - 1] += (listData[i] - whole) * groupBase;
        listData[i] = Bounded(whole);
    }
}

void Number::Carry() {
    // Runs upwards and reads the size anew each time, since a carry raises the next group and may
    // add one.
    for (std::size_t i = 0; i < listData.size(); ++i) {
        const float group = listData[i];
        if (group < groupBase) continue;
        if (i + 1 == listData.size()) listData.push_back(0);
        listData[i] = std::fmod(group, groupBase);
        listData[i + 1] += std::trunc(group / groupBase);
    }
}

void Number::Trim() {
    while (listData.size() > 1 && listData.back() == 0) listData.pop_back();
}

int ShortCutNumber::IntValue() const {
    return SaturateToInt(coeff * GroupWeight(powerOf));
}

void ShortCutNumber::Check() const {
    RequireInRange("powerOf", powerOf, 0, largestPowerOf);
    // Numbers compare by their group count first, so the top group has to be a proper one.
    Require(coeff < groupBase && coeff >= (powerOf > 0 ? 1 : 0), "coeff must be one base-1000 group");
}

}  // namespace gw
