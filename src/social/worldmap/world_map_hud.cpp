/*
 * Wires the world map's buttons and keeps its energy display up to date. Creation finds the
 * widgets first, since the button handlers and event subscriptions use them. The start then fills
 * in the state that the events report only later. One manager supplies the energy balance and
 * countdown, another the blood effect that switches the turbo display.
 */
#include "social/worldmap/world_map_hud.hpp"

#include "backend/wallet/user_asset_manager.hpp"
#include "core/media/music_manager.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "core/toolbox/master.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "economy/resources/resources_data_manager.hpp"
#include "missions/guides/main_mission_content.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "social/worldmap/object_on_world_map.hpp"
#include "social/worldmap/search_world_map_panel.hpp"
#include "social/worldmap/world_map_control.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/notices/notice_text.hpp"
#include "ui/panels/full_size_panel_manager.hpp"

namespace gw {
namespace {

constexpr float turboRise = 40;
constexpr float turboRiseSeconds = 1;

// A coefficient of exactly 1 means no effect, and any other value counts as a boost.
bool IsBloodBoosting() {
    return ResourcesDataManager::currentEffectCoeffBlood != 1;
}

void OnClickBackBtn() {
    MusicManager::PlaySound("05_BackButton");
    // An open panel takes the click, so the scene is left only when none is open.
    if (FullSizePanelManager::IsAnyOpen()) return FullSizePanelManager::Back(false);
    LoadSceneManager::LoadScene(SceneName::MainMenu);
}

}  // namespace

void UICanvas1WorldMap::OnCreate() {
    energyTimer = Find("energyTimer");
    energyTimeText = Find<Text>("energyTimeText");
    energyTurbo = Find<Button>("energyTurbo");
    turboIcon = Find("turboIcon");
    openSearchPanelBtn = Find("openSearchPanelBtn");
    bgPanel = Find("bgPanel");
    BindButtons();
    UserAssetManager::AfterInitEnergyDone.Subscribe(this, &UICanvas1WorldMap::UpdateDisplayEnergy);
    UserAssetManager::OnChangeCurrencies.Subscribe(this, &UICanvas1WorldMap::UpdateDisplayEnergy);
    UserAssetManager::OnEnergyTimeChange.Subscribe(this, &UICanvas1WorldMap::OnTimeEnergyChange);
    ResourcesDataManager::OnChangeStateBloodEffect.Subscribe(this, &UICanvas1WorldMap::SetEnergyTurbo);
    FullSizePanelManager::Instance->OnChangeStatePanel.Subscribe(this,
                                                                 [this](bool opens) { bgPanel->SetActive(opens); });
}

void UICanvas1WorldMap::BindButtons() {
    openSearchPanelBtn->Get<Button>()->SetOnClick(this, [this] {
        SearchWorldMapPanel::Instance->OpenSearchPanel();
        NoticeEffectManager::SetOffFingerPointerCV(openSearchPanelBtn);
    });
    Find<Button>("homeBtn")->SetOnClick(this, [] {
        // The base is looked up at the click, not when the button is bound, so binding does not
        // depend on the map being populated already.
        const Object* home = ConstructionWorldMapControl::Instance->userBuilding->GetObject();
        SearchWorldMapPanel::SearchObj(home->WorldPosition());
    });
    Find<Button>("huntZombieBtn")->SetOnClick(this, [] { LoadSceneManager::LoadScene(SceneName::ZombieHunt); });
    energyTurbo->SetOnClick(
        this, [] { NoticeText::ShowFlashText("resources", IsBloodBoosting() ? "blood notice" : "blood warning"); });
}

void UICanvas1WorldMap::OnStart() {
    // The finger set here is taken off by the search button's own handler.
    if (!MainMissionContent::KillZombiesGuide3()) NoticeEffectManager::SetFingerPointerCV(openSearchPanelBtn);
    OnTimeEnergyChange(UserAssetManager::Instance->data->energyTime);
    SetEnergyTurbo(IsBloodBoosting());
    UpdateDisplayEnergy();
}

void UICanvas1WorldMap::UpdateDisplayEnergy() {
    // The timer shows while energy is below the maximum, and hides at the maximum or above it.
    energyTimer->SetActive(UserAssetManager::Balance(CurrencyType::energy) < UserAssetData::energyMax);
}

void UICanvas1WorldMap::OnTimeEnergyChange(int seconds) {
    energyTimeText->SetText(Master::ConvertSecond2(seconds));
}

void UICanvas1WorldMap::SetEnergyTurbo(bool on) {
    // Both animations are stopped before either starts. Without this, a second call in the same
    // state would leave two loops running on the icon.
    Tween::KillAll(energyTurbo);
    Tween::KillAll(turboIcon);
    energyTurbo->SetAlpha(0);
    turboIcon->SetActive(on);
    if (on) return TurboIconAnim();
    TweenManager::BlinkImage(energyTurbo);
}

void UICanvas1WorldMap::TurboIconAnim() {
    // Each round jumps back to -40 and ends by starting the next, so the loop runs until its tween
    // is killed.
    turboIcon->SetPositionY(-turboRise);
    TweenManager::TweenMoveAnchorTimeY(turboIcon, turboRise, turboRiseSeconds).OnComplete([this] { TurboIconAnim(); });
}

void UICanvas3WorldMap::OnCreate() {
    Find<Button>("backBtn")->SetOnClick(this, OnClickBackBtn);
}

}  // namespace gw
