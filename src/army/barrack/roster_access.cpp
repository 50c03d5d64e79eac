/*
 * Converts between a tank's position in the roster and the `order` that the team list stores, and
 * reads or edits the team through the manager's data.
 */
#include "army/barrack/roster_access.hpp"

#include <algorithm>

#include "army/roster/battle_data_manager.hpp"

namespace gw {

namespace {

const auto& Roster() {
    return BattleDataManager::Instance->listAllInforOfHeavyTank;
}

std::vector<int>& Team() {
    return BattleDataManager::Instance->data->listOrderHeavyTanksInBattle;
}

}  // namespace

int RosterSize() {
    return static_cast<int>(Roster().size());
}

AllInforHeavyTank& RosterAt(int position) {
    return *Roster().at(position);
}

// A linear search. An `order` that isn't in the roster gives RosterSize(), a position at which
// RosterAt throws.
int RosterPositionOf(int order) {
    return static_cast<int>(std::ranges::find(Roster(), order, &AllInforHeavyTank::order) - Roster().begin());
}

bool IsTeamFull() {
    return std::ssize(Team()) >= BattleDataManager::Instance->data->slotHeavyTanks;
}

Number TeamPower() {
    Number power;
    for (const int order : Team()) power += RosterAt(RosterPositionOf(order)).power;
    return power;
}

void ToggleInTeam(int position) {
    const int order = RosterAt(position).order;
    // `erase` returns how many entries it removed. A member is therefore taken out and not added
    // back, and only a tank that wasn't in the team is tested against the limit.
    if (std::erase(Team(), order) == 0 && !IsTeamFull()) Team().push_back(order);
}

}  // namespace gw
