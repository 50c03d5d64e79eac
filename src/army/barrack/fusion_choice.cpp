/*
 * Starts a fusion choice from a roster position, and finds the material slot that a further tank
 * could fill.
 */
#include "army/barrack/fusion_choice.hpp"

#include <algorithm>

#include "army/barrack/roster_access.hpp"
#include "army/roster/battle_data_manager.hpp"

namespace gw {

std::optional<FusionChoice> FusionChoice::ForSource(int source) {
    const std::optional<FusionConditions> conditions = UpgradeCondition(RosterAt(source).data->tier);
    if (!conditions) return std::nullopt;
    return FusionChoice{
        source, *conditions, BattleDataManager::Instance->ListConditionTankForUpgrade(source, *conditions), {}};
}

std::optional<int> FusionChoice::SlotFor(int position) const {
    if (materials[0] == position || materials[1] == position) return std::nullopt;
    // Slots are tried in order, so a tank that suits both takes slot 0 if it is free, otherwise
    // slot 1.
    for (int slot = 0; slot < slotCount; ++slot) {
        if (!materials[slot] && std::ranges::count(candidates[slot], position) > 0) return slot;
    }
    return std::nullopt;
}

}  // namespace gw
