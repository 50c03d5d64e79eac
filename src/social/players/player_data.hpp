#pragma once

#include <array>
#include <string>
#include <vector>

#include "missions/records/records_data.hpp"

namespace gw {

/// What is public of another player. Every number has been held to its range.
struct PlayerProfileData {
    std::string playerName;
    int avaId = 0;
    int levelPlayer = 0;  ///< From 0.
    std::string guideName;
    std::array<int, recordCount> recordRanks{};
};

/// Another player's city. A fresh one has a single factory, and everything at its first level.
struct PlayerMapData {
    std::vector<int> factoryTiers{0};
    std::array<int, 6> buildingUpgradeNumber{};       ///< As in BuildingData.
    std::array<int, 6> resourceHouseUpgradeNumber{};  ///< By ResourceHouseType.
};

}  // namespace gw
