/*
 * Links the Honorable building to its panel and the panel's button to the feedback page. Creation
 * registers the panel and the click; start then decides whether the button can be used at all.
 */
#include "economy/buildings/honorable_tw_control.hpp"

#include "core/app/game_controller.hpp"
#include "core/media/music_manager.hpp"
#include "economy/buildings/building_manager.hpp"
#include "economy/buildings/construction_manager.hpp"
#include "platform/device/device.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/engine.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/notices/notice_text.hpp"

namespace gw {
namespace {

void OnClickGoGoBtn() {
    if (!Engine::GetDevice().OpenPage(GameController::feedBack))
        NoticeText::ShowFlashText("building", "feedback closed");
}

}  // namespace

void HonorableTwControl::OnCreate() {
    FullSizePanel::OnCreate();
    // The building must already exist when this panel is created, since the result is used at
    // once.
    ConstructionManager::GetBuilding(BuildingType::Honorable)->twPanel = this;
    Find<Button>("gogoBtn")->SetOnClick(this, OnClickGoGoBtn);
}

// The address is read once, at start, so a value that arrives later does not enable the button.
void HonorableTwControl::OnStart() {
    Button* gogoBtn = Find<Button>("gogoBtn");
    // Without a form to open, the button stays grey and answers nothing.
    gogoBtn->SetInteractable(!GameController::feedBack.empty());
    if (gogoBtn->IsInteractable()) NoticeEffectManager::SetHighlight(gogoBtn->GetObject());
}

void HonorableTwControl::OpenPanel(bool anim) {
    FullSizePanel::OpenPanel(anim);
    MusicManager::PlaySound("click_market");
}

}  // namespace gw
