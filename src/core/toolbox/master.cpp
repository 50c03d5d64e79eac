/*
 * Computes chances, growth, display texts and version order from plain arguments, keeping no state
 * of its own. Both `RandomRate` forms take one draw on a scale of 100, and the weighted one hands
 * it to `BandOf`, so a choice can be worked out for a known roll. The duration texts split their
 * input by division and remainder, and the longer countdown is built on `ConvertSecond2`.
 */
#include "core/toolbox/master.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/math.hpp"

namespace gw::Master {
namespace {

constexpr int minute = 60;
constexpr int hour = 60 * minute;
constexpr int day = 24 * hour;

float Roll() {
    return Random::Range(0.0f, 100.0f);
}

float Fraction(int percent) {
    return static_cast<float>(percent) / 100;
}

std::optional<std::vector<unsigned>> ParseVersion(std::string_view text) {
    std::vector<unsigned> parts;
    const char* const last = text.data() + text.size();
    for (const char* next = text.data();;) {
        const auto [end, error] = std::from_chars(next, last, parts.emplace_back());
        // An empty part, a sign or an overflowing number is an error here, so "1..2" and "1." both
        // fail; the latter because parsing resumes at the very end of the text.
        if (error != std::errc() || (end != last && *end != '.')) return std::nullopt;
        if (end == last) break;
        next = end + 1;
    }
    if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
    return parts;
}

}  // namespace

bool RandomRate(float rate) {
    return Roll() < rate;
}

int RandomRate(std::span<const float> listRate) {
    return BandOf(Roll(), listRate);
}

// Weights are laid end to end and the first band that ends above the roll wins. With weights 20
// and 30, a roll of 10 gives 0, 20 gives 1 because the comparison is strict, and 50 gives 2, the
// list's size.
int BandOf(float roll, std::span<const float> listRate) {
    int index = 0;
    float bandEnd = 0;
    for (const float rate : listRate) {
        bandEnd += rate;
        if (roll < bandEnd) break;
        ++index;
    }
    return index;
}

int IncreaseValues(int startValue, int times, int increasePercent) {
    constexpr int largest = std::numeric_limits<int>::max();
    const float factor = Fraction(increasePercent) + 1;
    int value = startValue;
    for (int step = 0; step < times; ++step) {
        // The cut result feeds the next step: 15 grown twice by 10 percent goes 16.5 to 16, then
        // 17.6 to 17, not 18.
        value = SaturateToInt(static_cast<float>(value) * factor);
        if (value < 0 || value == largest) return largest;
    }
    return value;
}

Number IncreaseValues(Number startValue, int times, int increasePercent) {
    for (int step = 0; step < times; ++step) startValue += startValue * Fraction(increasePercent);
    return startValue;
}

Number GetTotalMoneyUpgrade(Number startValue, int times, int increasePercent) {
    Number total;
    for (int step = 0; step < times; ++step) {
        // The price is added before it grows, so the first upgrade costs `startValue` itself: 100
        // at 10 percent for 3 steps sums 100, 110 and 121.
        total += startValue;
        startValue += startValue * Fraction(increasePercent);
    }
    return total;
}

float RoundDecimals(float value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return static_cast<float>(std::nearbyint(value * scale) / scale);
}

std::string DecimalText(float value) {
    return fmt::to_string(value);
}

std::string ConvertSecond(int seconds) {
    if (seconds < minute) return fmt::format("{:02}", std::max(seconds, 0));
    if (seconds < hour) return ConvertSecond2(seconds);
    // `ConvertSecond2` drops whole hours itself, so it can take the full count: 90061 gives 1 day,
    // hour 1 and "01:01".
    const std::string withinDay = fmt::format("{:02}:{}", seconds % day / hour, ConvertSecond2(seconds));
    return seconds < day ? withinDay : fmt::format("{}d {}", seconds / day, withinDay);
}

std::string ConvertSecond2(int seconds) {
    return fmt::format("{:02}:{:02}", seconds % hour / minute, seconds % minute);
}

std::string ConvertSecondWithPara(int seconds) {
    if (seconds < minute) return fmt::format("{}s", seconds);
    if (seconds < hour) return fmt::format("{:02}m {:02}s", seconds / minute, seconds % minute);
    if (seconds >= day) return "> 2 days";
    return fmt::format("{:02}h {:02}m {:02}s", seconds / hour, seconds % hour / minute, seconds % minute);
}

std::string ConvertMinute(int minutes) {
    const int hours = minutes / 60;
    if (hours < 1) return fmt::format("{}m", minutes);
    if (hours < 24) return fmt::format("{:02}h {:02}m", hours, minutes % 60);
    return fmt::format("{:02}d {:02}h {:02}m", hours / 24, hours % 24, minutes % 60);
}

int OrderOnMap(float worldY) {
    // One step of order is a tenth of a world unit: a y of 2.5 gives 975, and -1 gives 1010, which
    // is further in front.
    return 1000 - SaturateToInt(worldY * 10);
}

std::optional<int> CheckVer(std::string_view firstVer, std::string_view secondVer) {
    const auto first = ParseVersion(firstVer);
    const auto second = ParseVersion(secondVer);
    if (!first || !second) return std::nullopt;
    // Vectors compare part by part as numbers, so 1.10 is newer than 1.9. When one is the start of
    // the other, the shorter is older: 1.2 against 1.2.0 gives -1.
    return (*first > *second) - (*first < *second);
}

}  // namespace gw::Master
