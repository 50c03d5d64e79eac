/*
 * Wires the top bar's buttons and rearranges the bar whenever a full-size panel opens or closes:
 * the ground and back button change places with the player's information, and the currencies move
 * to other anchors. Apart from that, a looping task spins the gold icon from time to time.
 */
#include "ui/home/information_control.hpp"

#include "core/toolbox/routines.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/render/picture.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/panels/full_size_panel_manager.hpp"
#include "ui/settings/setting_dialog.hpp"

namespace gw {
namespace {

constexpr float spinPeriodSeconds = 5;
constexpr float spinSeconds = 0.5f;

/// Where a currency stands, as a share of the bar's width.
struct Slot {
    std::string_view id;
    float overPanel;
    float overCity;
};

constexpr Slot slots[]{{"gold-slot", 0.55f, 0.63f}, {"diamond-slot", 0.3f, 0.44f}, {"potion-slot", 0.8f, 0.82f}};

}  // namespace

void InformationControl::OnCreate() {
    // Played over the bar and the buttons from the first seconds on, so decoded before the scene shows.
    PreparePictures("attention/gold_spin/");
    PreparePictures("attention/square/");
    settingBtn = Find<Button>("settingBtn");
    settingBtn->SetOnClick(this, [] { Dialog::OpenSettingDialog(); });
    Find<Button>("backBtn")->SetOnClick(this, [] { FullSizePanelManager::Back(false); });
    FullSizePanelManager::Instance->OnChangeStatePanel.Subscribe(this, &InformationControl::SetBgInforBar);
    // The event reports later changes, so the starting state is applied by hand.
    SetBgInforBar(false);
}

void InformationControl::OnStart() {
    StartTask(SpinGoldIcon());
    SettingDialog::Instance->OnArriveHome();
}

void InformationControl::SetBgInforBar(bool isOpen) {
    Find("barBg")->SetActive(isOpen);
    Find("backBtn")->SetActive(isOpen);
    Find("userInfor")->SetActive(!isOpen);
    // When a panel opens, the gold slot moves from 0.63 to 0.55 of the bar's width.
    for (const Slot& slot : slots) Find(slot.id)->SetAnchor({isOpen ? slot.overPanel : slot.overCity, 0.5f});
}

Task InformationControl::SpinGoldIcon() {
    Image* icon = Find<Image>("gold-slot/moneyIcon");
    const Frames& frames = LoadFrames("attention/gold_spin");
    for (;;) {
        co_await Master::PlayAnimationTime(icon, frames, spinSeconds);
        // Rests on the first frame between spins. The wait is 5 - 0.5 = 4.5 seconds, so a spin
        // starts about every 5.
        icon->SetPicture(frames.front());
        co_await RealSeconds(spinPeriodSeconds - spinSeconds);
    }
}

}  // namespace gw
