/*
 * Adds and multiplies ints in 64 bits, where neither can overflow, then saturates the result to an
 * int.
 */
#pragma once

#include <cstdint>

#include "platform/engine/math.hpp"

namespace gw {

constexpr int SaturatingAdd(int a, int b) {
    return SaturateToInt(std::int64_t{a} + b);
}

constexpr int SaturatingMultiply(int a, int b) {
    return SaturateToInt(std::int64_t{a} * b);
}

}  // namespace gw
