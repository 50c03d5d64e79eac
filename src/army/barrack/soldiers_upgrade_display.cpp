/*
 * Lists a row for each unlocked soldier type and keeps the prices current. A change in the
 * multiple selector or an upgrade of the barrack leads to UpdatePrices, which hands the chosen
 * multiple to the rows, and each then makes a new quote.
 */
#include "army/barrack/soldiers_upgrade_display.hpp"

#include "army/barrack/solider_upgrade_view.hpp"
#include "army/roster/battle_data_manager.hpp"
#include "economy/buildings/building_data_manager.hpp"
#include "economy/gold_mine/multiple_row.hpp"
#include "ui/widgets/fill_list.hpp"

namespace gw {

void SoldiersUpgradeDisplay::OnCreate() {
    content = Find("soldierList/content");
    multiples = Find<MultipleRow>("multiples");
    multiples->OnChange.Subscribe(this, &SoldiersUpgradeDisplay::UpdatePrices);
    BuildingDataManager::AfterUpgradeBuilding.Subscribe(this, [this](BuildingType type) {
        // The rows' quotes include `BuildingManager::decreaseUpgradeMoneyBarrack`, so they are
        // made again after the barrack is upgraded.
        if (type == BuildingType::Barrack) UpdatePrices();
    });
}

void SoldiersUpgradeDisplay::InitPanel() {
    std::vector<int> unlocked;
    for (int id = 0; id < soliderKindCount; ++id) {
        if (BattleDataManager::Instance->IsSoliderUnlocked(id)) unlocked.push_back(id);
    }
    FillList<SoliderUpgradeView>(content, "barrack/soldier_row", unlocked,
                                 [](SoliderUpgradeView& row, int id) { row.Setup(id); });
    Find("noSoliderUpgradeObj")->SetActive(unlocked.empty());
    // Shown only for a partly unlocked list. With nothing unlocked the notice above takes its
    // place, and with all types unlocked neither appears.
    Find("moreSoldiersHint")->SetActive(!unlocked.empty() && unlocked.size() < soliderKindCount);
}

void SoldiersUpgradeDisplay::UpdatePrices() {
    for (SoliderUpgradeView* row : content->GetAll<SoliderUpgradeView>()) row->SetMultiple(multiples->Multiple());
}

}  // namespace gw
