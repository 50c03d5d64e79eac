/*
 * Runs one bottom sheet that is shared by several kinds of offer. Each opener goes through
 * OpenBotViewPanel, which locks the camera and shows a single child of `contents`; the opener then
 * puts the spotlight on the subject and lets the content fill itself in. Closing undoes this, and
 * the open flag behind IsOpen decides how much of that work is done.
 */
#include "economy/buildings/bot_view_panel.hpp"

#include "core/language/change_text_language_control.hpp"
#include "core/media/music_manager.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "economy/buildings/building_manager.hpp"
#include "economy/buildings/buy_building_bot_view_panel.hpp"
#include "economy/buildings/construction_manager.hpp"
#include "economy/resources/buy_resource_panel.hpp"
#include "economy/resources/resource_house_manager_base.hpp"
#include "platform/engine/canvas/button.hpp"
#include "ui/camera/camera_controller.hpp"
#include "ui/camera/focus_panel_manager.hpp"
#include "ui/panels/full_size_panel_manager.hpp"

namespace gw {
namespace {

constexpr int houseSpotlightShift = -80;

void PlayHouseSound(ResourceHouseType type) {
    if (type == ResourceHouseType::House || type == ResourceHouseType::Garage) MusicManager::PlaySound("build_confirm");
    if (type == ResourceHouseType::Turbine) MusicManager::PlaySound("sfx_lowvoltage");
}

}  // namespace

void BotViewPanel::OnCreate() {
    bgBotViewPanel = Find("bgBotViewPanel");
    contents = Find("contents");
    Find<Button>("closeSheetBtn")->SetOnClick(this, OnClickCloseBotViewPanel);
    FullSizePanelManager::BeforeHasPanelOpen.Subscribe(this, [] {
        // Without this test, a full-size panel that opens over a closed sheet would still reset
        // the zoom and might unlock the camera, as the close handler does both before it looks at
        // the flag.
        if (IsOpen()) OnClickCloseBotViewPanel();
    });
}

void BotViewPanel::OpenBotViewPanel(Component* content, TextData title) {
    OnOpen.Raise();
    isOpenBotViewPanel = true;
    CameraController::LockMoveCamera();
    // The wanted content is hidden too, even if it is already on show, so a sheet reopened for
    // another subject also makes its content let go of the old one.
    for (Object* child : contents->Children()) child->SetActive(false);
    content->SetActive(true);
    Find<ChangeTextLanguageControl>("sheetTitle")->SetText(std::move(title));
    // A sheet reopened while it is still scaling away would otherwise have two tweens working on
    // its scale.
    Tween::KillAll(bgBotViewPanel);
    TweenManager::ScaleOpen(bgBotViewPanel);
}

void BotViewPanel::OpenBuildFactory(const Object* factory, const BuildPrices& prices, int tier, int factoryNumber) {
    Instance->OpenBotViewPanel(BuyBuildingBotViewPanel::Instance, {"gold mine upgrade", "buy panel"});
    FocusPanelManager::SetFocusObject(factory->WorldPosition());
    BuyBuildingBotViewPanel::Instance->OpenBuyFactoryPanel(prices, tier, factoryNumber);
}

void BotViewPanel::OpenBuildMainTower(const BuildingManager* building, const BuildPrices& prices) {
    const std::string name = ConstructionManager::NameConstruction(building->constructionType);
    Instance->OpenBotViewPanel(BuyBuildingBotViewPanel::Instance, {"general", "blank text", {name}});
    FocusPanelManager::SetFocusObject(building->GetObject()->WorldPosition());
    BuyBuildingBotViewPanel::Instance->OpenBuyMainTwPanel(prices, building->twType);
}

void BotViewPanel::OpenBuyResourcePanel(ResourceHouseManagerBase* house) {
    Instance->OpenBotViewPanel(BuyResourcePanel::Instance, {"UI", "additional funding resources"});
    FocusPanelManager::SetFocusObject(house->GetObject()->WorldPosition(), {}, houseSpotlightShift);
    PlayHouseSound(house->houseType);
    BuyResourcePanel::Instance->OpenBuyResourcesPanel(house);
}

void BotViewPanel::OnClickCloseBotViewPanel() {
    // A camera that is still on its way would light the spotlight on arrival.
    if (IsOpen()) CameraController::StopMove();
    CameraController::ZoomCameraSize(CameraController::CamZoomMax());
    // An open full-size panel still needs the map held still, so the lock stays.
    if (!FullSizePanelManager::IsAnyOpen()) CameraController::UnLockMoveCamera();
    // The lines below use Instance. IsOpen() is false without one, so the call ends here in a
    // scene that has no sheet.
    if (!IsOpen()) return;
    Instance->isOpenBotViewPanel = false;
    TweenManager::ScaleOff(Instance->bgBotViewPanel);
    FocusPanelManager::SetOffFocusDarkPanel();
}

}  // namespace gw
