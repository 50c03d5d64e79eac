/*
 * Opening such a screen plays a click and switches off the banner button of PanelUpgradeControl,
 * whose Instance must already exist.
 */
#include "army/barrack/army_sub_panel.hpp"

#include "core/media/music_manager.hpp"
#include "economy/gold_mine/panel_upgrade_control.hpp"
#include "platform/engine/canvas/button.hpp"

namespace gw {

void ArmySubPanel::ShowPanel() {
    MusicManager::PlaySound("click_attack");
    PanelUpgradeControl::Instance->bannerBtn->SetActive(false);
}

}  // namespace gw
