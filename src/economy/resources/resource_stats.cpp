/*
 * Converts between stock, seconds and gold using the tuning in the game data.
 */
#include "economy/resources/resource_stats.hpp"

#include <algorithm>
#include <cstdint>

#include "backend/game_data/cloud_common_data.hpp"
#include "core/number/saturating.hpp"

namespace gw {
namespace {

int DrainPerSecond(ResourceType type, int numberFactory) {
    const int users = type == ResourceType::blood ? 1 : numberFactory;
    // At least 1, so ResourceSeconds never divides by zero; 3 per factory with 4 factories gives
    // 12.
    return std::max(SaturatingMultiply(GetResStats(type).deltaResDecrease, users), 1);
}

}  // namespace

ResourceStats GetResStats(ResourceType type) {
    // Only the base part is filled in, so both effect fields stay 0.
    if (type == ResourceType::iron) return {GameData().protectResStats};
    return type == ResourceType::blood ? GameData().bloodResStats : GameData().speedUpResStats;
}

Number ResourceDrain(ResourceType type, int seconds, int numberFactory) {
    return Number::Exact(std::int64_t{seconds} * DrainPerSecond(type, numberFactory));
}

int ResourceSeconds(ResourceType type, const Number& amount, int numberFactory) {
    const std::int64_t units = amount.LongValue();
    const int drain = DrainPerSecond(type, numberFactory);
    // 25 units at 12 per second last 3 seconds, as the remainder adds one.
    return SaturateToInt(units / drain + (units % drain != 0));
}

Number ResourcePrice(const Number& amount, ResourceType type) {
    const int unitPrice = GetResStats(type).resourcePriceCoeff;
    std::int64_t price = 0;
    // Past 64 bits the price falls back to float arithmetic and becomes approximate.
    if (__builtin_mul_overflow(amount.LongValue(), unitPrice, &price)) return amount * static_cast<float>(unitPrice);
    return Number::Exact(price);
}

}  // namespace gw
