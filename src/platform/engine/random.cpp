#include "platform/engine/random.hpp"

#include <random>

#include "platform/engine/math.hpp"

namespace gw::Random {
namespace {

// The standard fixes this generator's output, but not that of its distributions, so none is used.
std::mt19937_64 generator;

}  // namespace

void Seed(std::uint64_t seed) {
    generator.seed(seed);
}

float Value() {
    return static_cast<float>(generator() >> 40) * 0x1p-24f;
}

int Range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(generator() % span));
}

float Range(float low, float high) {
    const float value = low + (high - low) * Value();
    return value == high ? std::nextafter(high, low) : value;
}

Vec2 InUnitCircle() {
    const float radius = std::sqrt(Value());
    return Direction(Range(0.0f, 360.0f)) * radius;
}

}  // namespace gw::Random
