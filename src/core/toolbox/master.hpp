#pragma once

#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/number/number.hpp"
#include "platform/engine/random.hpp"

/// The part of the toolbox that needs no scene: rolls, growth, texts of numbers and durations, versions.
namespace gw::Master {

/// True `rate` times in a hundred.
bool RandomRate(float rate);
/// Picks an index by percentage weights. What the weights leave of 100 gives `listRate.size()`.
int RandomRate(std::span<const float> listRate);
/// The index that the weighted pick gives for a `roll` in [0, 100).
int BandOf(float roll, std::span<const float> listRate);

/// Any one element of a list that is not empty.
template <class List>
typename List::value_type RandomInList(const List& listRandom) {
    return listRandom[Random::Range(0, static_cast<int>(std::size(listRandom)))];
}

/// Grows by a percentage `times` times, cutting the fraction at each step. Stops at the largest int.
int IncreaseValues(int startValue, int times, int increasePercent);
/// The same for a Number, which adds the increase instead of scaling the whole, and so rounds differently.
Number IncreaseValues(Number startValue, int times, int increasePercent);
/// The price of `times` upgrades in a row, each `increasePercent` dearer than the one before.
Number GetTotalMoneyUpgrade(Number startValue, int times, int increasePercent);

/// Rounds to a number of decimal places, halves to even.
float RoundDecimals(float value, int decimals);
/// The shortest text that reads back as `value`: 2, 1.5.
std::string DecimalText(float value);

/// A countdown: "05", "02:05", "01:02:05", "1d 01:01:01".
std::string ConvertSecond(int seconds);
/// Minutes within the hour, and seconds: "02:05".
std::string ConvertSecond2(int seconds);
/// A time away: "5s", "02m 05s", "01h 02m 05s".
std::string ConvertSecondWithPara(int seconds);
/// "45m", "05h 07m", "01d 02h 03m".
std::string ConvertMinute(int minutes);

/// The sorting order of something standing at `worldY`: lower on the map is further in front.
int OrderOnMap(float worldY);

/// -1, 0 or 1 as `firstVer` is older than, equal to or newer than `secondVer`.
/// Empty unless both are two to four whole numbers joined by dots.
std::optional<int> CheckVer(std::string_view firstVer, std::string_view secondVer);

}  // namespace gw::Master
