#pragma once

#include <optional>

#include "army/barrack/army_sub_panel.hpp"
#include "army/barrack/fusion_choice.hpp"

namespace gw {

class HeavyTankUpgradeView;

/// The fusion screen: raises one tank by a tier, at the cost of two others.
class HeavyTankUpTierControl : public Singleton<HeavyTankUpTierControl, ArmySubPanel> {
public:
    void ShowPanel() override;

protected:
    void OnCreate() override;

private:
    /// Forgets the choice.
    void UpdateInforPanel();
    void Redraw();
    void DrawMaterialSlot(int slot);
    /// Only the tanks that can be chosen next.
    void DrawGrid();

    void OnClickNormalCard(int position);
    void OnClickSourceCard();
    void OnClickMaterialCard(int slot);
    void OnClickFuse();
    void OnClickCollect();

    Handle<HeavyTankUpgradeView> sourceCard;
    std::array<Handle<HeavyTankUpgradeView>, FusionChoice::slotCount> materialCards;
    std::optional<FusionChoice> choice;
};

}  // namespace gw
