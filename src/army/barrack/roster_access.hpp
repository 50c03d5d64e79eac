#pragma once

#include <ranges>

#include "army/roster/all_infor_heavy_tank.hpp"

namespace gw {

// The owned tanks, as the barrack's screens address them: by their position in the sorted roster.

int RosterSize();
inline auto RosterPositions() {
    return std::views::iota(0, RosterSize());
}
AllInforHeavyTank& RosterAt(int position);
/// Where the tank with this place in the saved list stands now.
int RosterPositionOf(int order);

bool IsTeamFull();
Number TeamPower();
/// Takes a tank out of the team, or puts it in unless the team is full.
void ToggleInTeam(int position);

}  // namespace gw
