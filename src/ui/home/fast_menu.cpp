/*
 * Folds and unfolds a set of shortcuts through one method, `SetOpen`, which keeps the catch area,
 * the dimming and the focus panel in step and starts a task that slides the buttons one after
 * another. A tap on the catch area or on a shortcut folds the menu, while the shortcuts' own
 * actions are further listeners on the same click. An independent task pulses the glow on the menu
 * button.
 */
#include "ui/home/fast_menu.hpp"

#include "army/barrack/barrack_upgrade_display.hpp"
#include "core/media/music_manager.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "economy/buildings/upgraded_construction_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/world/particle_system.hpp"
#include "ui/camera/focus_panel_manager.hpp"
#include "ui/home/main_menu_control.hpp"

namespace gw {
namespace {

constexpr float unfoldedX = 209;
constexpr float foldedX = -209;
constexpr float slideVelocity = 3000;
constexpr float timeEachBtnMove = 0.1f;
constexpr float dimSeconds = 0.3f;
constexpr float pulseSeconds = 1;
constexpr float pulseLowAlpha = 0.5f;

}  // namespace

void FastMenu::OnCreate() {
    catchArea = Find("catchArea");
    fastMenuBtn = Find<Button>("fastMenuBtn");
    listFastBtn = {Find<Button>("fastWorldMapBtn"), Find<Button>("fastCityBtn"), Find<Button>("fastBarracksBtn"),
                   Find<Button>("fastBenefitsBtn")};
    fastMenuBtn->SetOnClick(this, &FastMenu::OnClickFastMenuBtn);
    catchArea->Get<Button>()->SetOnClick(this, &FastMenu::OnClickCloseListBtn);
    for (Button* button : listFastBtn) button->SetOnClick(this, &FastMenu::OnClickCloseListBtn);
    Find<Button>("fastBarracksBtn")->OnClick.Subscribe(this, BarrackUpgradeDisplay::OpenOnTankTab);
    listFastBtn[1]->OnClick.Subscribe(this, [] { UpgradedConstructionManager::Instance->OpenPanel(); });
    listFastBtn[0]->OnClick.Subscribe(this, [] { LoadSceneManager::LoadScene(SceneName::WorldMap); });
    MainMenuControl::OnInitScene.Subscribe(this, [this] { Find<ParticleSystem>("effectParti")->Play(); });
}

void FastMenu::OnClickFastMenuBtn() {
    SetOpen(!isOpen);
    MusicManager::PlaySound("06_MenuOpen");
}

void FastMenu::OnClickCloseListBtn() {
    // Without this check, a tap while the menu is folded would start another slide and switch off
    // the focus panel again.
    if (isOpen) SetOpen(false);
}

void FastMenu::SetOpen(bool open) {
    isOpen = open;
    catchArea->SetTakesInput(open);
    // Stops a fade still under way, so that two tweens do not pull the opacity in opposite
    // directions.
    Tween::KillAll(catchArea);
    TweenManager::TweenOpacity(catchArea, open ? 1 : 0, dimSeconds);
    StartTask(MoveButtons(open));
    if (open) {
        FocusPanelManager::SetFocusDarkPanel({260, 550}, {0, 0}, 3000, 2200);
    } else {
        FocusPanelManager::SetOffFocusDarkPanel();
    }
}

Task FastMenu::MoveButtons(bool open) {
    for (Button* button : listFastBtn) {
        Object* shortcut = button->GetObject();
        // A tap in mid-slide turns the shortcut round from wherever it is.
        Tween::KillAll(shortcut);
        const Tween slide = TweenManager::TweenMoveAnchorVelocityX(shortcut, open ? unfoldedX : foldedX, slideVelocity);
        if (open && button == listFastBtn.back()) slide.OnComplete([this] { OnListOpen.Raise(); });
        // Staggers the starts: the four shortcuts set off at about 0, 0.1, 0.2 and 0.3 seconds.
        co_await RealSeconds(timeEachBtnMove);
    }
}

Task FastMenu::EffectFastBtn() {
    Image* glow = Find<Image>("fastMenuGlow");
    // One full pulse takes 2 seconds, one up to full alpha and one down to half.
    for (;;) {
        co_await TweenManager::TweenChangeAlpha(glow, 1, pulseSeconds);
        co_await TweenManager::TweenChangeAlpha(glow, pulseLowAlpha, pulseSeconds);
    }
}

}  // namespace gw
