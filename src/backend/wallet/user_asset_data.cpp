/*
 * Works out the experience each level takes and the energy regained while away.
 */
#include "backend/wallet/user_asset_data.hpp"

#include <cstdint>

#include "core/time/regeneration.hpp"

namespace gw {

Number UserAssetData::ExpAtLevel(int level) {
    // Level 0 takes 150, level 1 600; the 64-bit first factor keeps the whole product in 64 bits.
    return Number::Exact(std::int64_t{baseExp} * (level + 1) * (level + 1));
}

void UserAssetData::CatchUpEnergy(int offlineSecond) {
    Number& energy = Balance(CurrencyType::energy);
    energy += Regenerate(energyTime, energyTimeCd, energyMax - energy.IntValue(), offlineSecond);
}

}  // namespace gw
