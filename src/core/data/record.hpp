#pragma once

// A record is a plain struct that names its stored fields once:
//
//     struct WallStats {
//         int hp = 0;
//
//         static void Fields(auto& field) { field("hp", &WallStats::hp); }
//         void Check() const { Require(hp > 0, "hp must be positive"); }  // Optional; runs after every read.
//     };
//
// A field is an int, float, bool, string, enum or record, or a std::array, std::vector or std::shared_ptr of those.
// A record that limits a value instead of refusing it does so in `AfterRead()`.
// An enum with a `CountOf` overload is held to that range. record_json.hpp reads and writes any record.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace gw {

/// Stored data that cannot be used. The message says where and why.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws a DataError with `complaint` unless `condition` holds.
inline void Require(bool condition, std::string_view complaint) {
    if (!condition) throw DataError(std::string(complaint));
}

/// Throws a DataError naming the field unless `low <= value <= high`.
void RequireInRange(std::string_view field, int value, int low, int high);

/// Throws a DataError naming the field if a count or a number of seconds is below 0.
void RequireCount(std::string_view field, int value);
/// The same for each of a list.
template <class Values>
void RequireCount(std::string_view field, const Values& values) {
    for (const int value : values) RequireCount(field, value);
}

/// Far above any level that play can reach. Prices take one step of growth per level, so levels must be bounded.
constexpr int maxStoredLevel = 9'999;

/// The place of an enum value in the tables that it indexes.
template <class Enum>
constexpr std::size_t IndexOf(Enum value) {
    return static_cast<std::size_t>(value);
}

/// An array whose every element is `value`.
template <std::size_t size, class T>
constexpr std::array<T, size> FilledArray(T value) {
    std::array<T, size> result{};
    result.fill(value);
    return result;
}

}  // namespace gw
