/*
 * Finds the frame's banner button once the base class has been created and makes it open
 * HonorableTwControl's panel.
 */
#include "economy/gold_mine/panel_upgrade_control.hpp"

#include "economy/buildings/honorable_tw_control.hpp"
#include "platform/engine/canvas/button.hpp"

namespace gw {

void PanelUpgradeControl::OnCreate() {
    FullSizePanel::OnCreate();
    bannerBtn = panel->Find<Button>("bannerBtn");
    bannerBtn->SetOnClick(this, [] { HonorableTwControl::Instance->OpenPanel(); });
}

}  // namespace gw
