/*
 * Sets out the places of the heavy tanks and fills them in rising order. `fielded` is both the
 * number of tanks that are out and the index of the next place, and it only grows. A tank won in
 * battle is first stored in the battle data and then, if a slot is free, goes through the same
 * `SpawnHeavyTank` as any other.
 */
#include "army/units/heavy_tank_battle_field_manager.hpp"

#include "army/barrack/get_army_panel.hpp"
#include "army/battle/battle_plan.hpp"
#include "army/hud/battle_field_ui_manager.hpp"
#include "army/hud/profile_board.hpp"
#include "army/roster/battle_data_manager.hpp"
#include "army/units/armies_battle_field_control.hpp"
#include "backend/analytics/ga_manager.hpp"
#include "core/toolbox/routines.hpp"
#include "platform/engine/layout/layout.hpp"

namespace gw {

void HeavyTankBattleFieldManager::OnCreate() {
    for (int slot = 0; slot < BattleData::maxHeavyTankSlot; ++slot) {
        GetObject()->Child(slot)->SetPosition(BattlePlan::Get().tankSlots[slot]);
    }
}

bool HeavyTankBattleFieldManager::HasFreeSlot() const {
    return fielded < BattleDataManager::Instance->data->slotHeavyTanks;
}

void HeavyTankBattleFieldManager::SpawnHeavyTank(int dataListOrder, bool isInit) {
    if (!HasFreeSlot()) return;
    // The old value is the slot: with two tanks out, the new one takes slot 2 and `fielded`
    // becomes 3.
    const int slot = fielded++;
    auto* tank = Instantiate<HeavyTankBattleFieldControl>("battle/tank", GetObject()->Child(slot));
    Master::SortOnMap(tank->GetObject());
    tank->SetupArmy(dataListOrder, slot);
    if (!isInit && !BattleFieldUIManager::Instance->isAuto) ProfileBoard::Instance->ViewHeavyTankProfile(*tank);
}

void HeavyTankBattleFieldManager::RandomNewTank() {
    BattleDataManager& army = *BattleDataManager::Instance;
    const int id = GetRandomIdTank();
    OnRandomNewTank.Raise(id);
    army.AddHeavyTankData(id);
    if (!HasFreeSlot()) return;

    // The index of the last entry, which is why the tank is stored first: with four in the list
    // this is 3.
    const int order = static_cast<int>(army.data->listHeavyTanksData.size()) - 1;
    army.data->listOrderHeavyTanksInBattle.push_back(order);
    SpawnHeavyTank(order, false);
    GetArmyPanel::ShowArmy(ShowedCardData::NewTank(id, true));
    GAManager::TrackGetHeavyTank(id);
}

}  // namespace gw
