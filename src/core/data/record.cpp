/*
 * Turns a number outside its bounds into a DataError that names the field and value; the bounds
 * themselves pass.
 */
#include "core/data/record.hpp"

#include <fmt/format.h>

namespace gw {

void RequireInRange(std::string_view field, int value, int low, int high) {
    if (value < low || value > high) throw DataError(fmt::format("{} is {}, not {} to {}", field, value, low, high));
}

void RequireCount(std::string_view field, int value) {
    if (value < 0) throw DataError(fmt::format("{} is {}, below 0", field, value));
}

}  // namespace gw
