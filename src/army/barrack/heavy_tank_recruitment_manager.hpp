#pragma once

#include "army/barrack/army_sub_panel.hpp"

namespace gw {

/// Sells tanks of a random kind, for potions or for diamonds.
class HeavyTankRecruitmentManager : public Singleton<HeavyTankRecruitmentManager, ArmySubPanel> {
public:
    static constexpr int potionPrice = 8000;
    static constexpr int diamondPrice = 380;

    void ShowPanel() override;

protected:
    void OnCreate() override;

private:
    void ShowRecruitableTanks();
    void UpdateDescriptText();
    void OnRecruitTank();
};

}  // namespace gw
