#pragma once

#include <memory>

#include "army/barrack/army_sub_panel.hpp"

namespace gw {

struct AllInforHeavyTank;
struct LevelStop;

/// Shows one tank at a time, buys its levels, and takes them back.
class HeavyTankUpLevelControl : public Singleton<HeavyTankUpLevelControl, ArmySubPanel> {
public:
    /// Opens on the tank at a roster position.
    void DisplayPanel(int position);
    void ShowPanel() override;

protected:
    void OnCreate() override;

private:
    int LevelsPerPress() const;
    /// Where the tank stands in the roster, which is sorted anew whenever it changes.
    int CurrentOrder() const;

    void SetupInfor();
    void Refresh();
    void UpdateTankInfor(const LevelStop& stop);
    void UpdateStatsInfor(const LevelStop& stop);
    void UpdateMultipleButtons(const LevelStop& stop);
    void ChangeStatusOfUpgrade(const LevelStop& stop);
    void UpdateMaterialsUpgrade();

    /// `step` is 1 for the next tank and -1 for the previous.
    void SwitchTank(int step);
    void OnClickMultipleUpgradeBtn(bool multiple);
    void OnClickUpgradeBtn();
    void BuyLevels();
    void OnClickResetBtn();
    void ConfirmReset();

    std::shared_ptr<AllInforHeavyTank> allInforTank;
    /// A press buys every level up to the next stop.
    bool isMultiple = false;
};

}  // namespace gw
