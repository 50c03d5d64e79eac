#pragma once

#include <cstdint>
#include <iterator>
#include <random>

#include "platform/engine/math.hpp"

namespace gw {

/// The monkey's own chance, apart from the game's. The same seed gives the same draws on every machine.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : source(seed) {}

    int Below(std::integral auto limit) { return static_cast<int>(source() % static_cast<std::uint64_t>(limit)); }
    bool OneIn(int count) { return Below(count) == 0; }
    float Between(float low, float high) { return low + (high - low) * static_cast<float>(Below(steps)) / steps; }
    Vec2 Within(Rect rect) { return {Between(rect.min.x, rect.max.x), Between(rect.min.y, rect.max.y)}; }
    const auto& Pick(const auto& choices) { return choices[Below(std::size(choices))]; }

private:
    static constexpr int steps = 10'000;

    std::mt19937_64 source;
};

}  // namespace gw
