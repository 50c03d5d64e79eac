#pragma once

#include <cstdint>

#include "platform/device/geometry.hpp"

/// The game's one source of chance. The same seed gives the same draws on every machine.
namespace gw::Random {

void Seed(std::uint64_t seed);
/// Uniform in [0, 1).
float Value();
/// Uniform in [low, high); `low` when that is empty.
int Range(int low, int high);
/// Uniform in [low, high), never rounding up to `high`. The bounds may come in either order.
float Range(float low, float high);
/// Uniform over the disc of radius 1.
Vec2 InUnitCircle();

}  // namespace gw::Random
