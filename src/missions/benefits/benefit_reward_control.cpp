/*
 * Ties the panel to its building and home button, and sends two further home buttons straight to
 * the missions tab. The calendars on its other tabs borrow its tick animation.
 */
#include "missions/benefits/benefit_reward_control.hpp"

#include "core/toolbox/tween_manager.hpp"
#include "economy/buildings/building_data.hpp"
#include "platform/engine/canvas/button.hpp"
#include "ui/home/fast_menu.hpp"
#include "ui/home/ui_main_menu_control.hpp"

namespace gw {
namespace {

constexpr float stampSeconds = 0.3f;
constexpr float stampScale = 5;

}  // namespace

void BenefitRewardControl::OnCreate() {
    FullSizePanel::OnCreate();
    InitPanel(BuildingType::Benefit, UIMainMenuControl::Instance->benefitsBtn);
    const auto openMissions = [this] { OpenOnTab(missionTab); };
    UIMainMenuControl::Instance->Find<Button>("openMissionBtn")->OnClick.Subscribe(this, openMissions);
    FastMenu::Instance->listFastBtn[3]->OnClick.Subscribe(this, openMissions);
}

void BenefitRewardControl::PlayVIconAnim(Vec2 to, Action onDone) {
    Object* tick = Find("vIcon");
    tick->SetActive(true);
    // The tick is one reused object, so each run must undo the place and size that the last one
    // left.
    tick->SetPosition({0, 0});
    tick->SetScale({stampScale, stampScale});
    TweenManager::TweenMoveTime(tick, to, stampSeconds);
    // Both tweens last 0.3 seconds, so the tick has landed when it is hidden and onDone runs.
    TweenManager::TweenScale(tick, 1.0f, stampSeconds).OnComplete([tick, onDone] {
        tick->SetActive(false);
        Call(onDone);
    });
}

}  // namespace gw
