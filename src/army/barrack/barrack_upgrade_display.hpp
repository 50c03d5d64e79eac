#pragma once

#include "ui/panels/full_size_panel.hpp"

namespace gw {

class HeavyTanksListDisplay;
class SoldiersUpgradeDisplay;
class TabRow;

/// The barrack: a tab for the soldiers and one for the heavy tanks.
class BarrackUpgradeDisplay : public Singleton<BarrackUpgradeDisplay, FullSizePanel> {
public:
    void OpenPanel(bool anim = true) override;
    void ShowPanel() override;
    void SetupArmiesTab(bool isSoliderTab);
    static void OpenOnTankTab();

protected:
    void OnCreate() override;

private:
    void InitBarrack();
    void InitNote();
    void ShowTankTabBadge();

    Handle<TabRow> armiesTabs;
    Handle<SoldiersUpgradeDisplay> soldierManager;
    Handle<HeavyTanksListDisplay> heavyTankManager;
};

}  // namespace gw
