#pragma once

#include <array>
#include <optional>
#include <vector>

#include "army/roster/tank_rules.hpp"

namespace gw {

/// A tank chosen for a fusion, and the materials chosen for it so far. All are roster positions.
struct FusionChoice {
    static constexpr int slotCount = 2;

    int source = 0;
    FusionConditions conditions;
    std::array<std::vector<int>, slotCount> candidates;
    std::array<std::optional<int>, slotCount> materials;

    /// Nothing for a tank whose tier cannot be raised.
    static std::optional<FusionChoice> ForSource(int source);

    /// The first free slot that would take a tank. None takes one that is chosen already.
    std::optional<int> SlotFor(int position) const;
    bool IsComplete() const { return materials[0] && materials[1]; }
};

}  // namespace gw
