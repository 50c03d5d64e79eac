/*
 * When the home scene starts outside the tutorial's end, a short intro centres the map at the
 * largest camera size, blocks input, hides the interface, slides it in and gives control back.
 */
#include "ui/home/camera_main_menu.hpp"

#include "missions/benefits/normal_reward_control.hpp"
#include "ui/home/main_menu_control.hpp"
#include "ui/input/block_canvas.hpp"
#include "ui/panels/full_size_panel_manager.hpp"

namespace gw {
namespace {

constexpr float bareSeconds = 1;
constexpr float slideInSeconds = 0.5f;

}  // namespace

void CameraMainMenu::OnCreate() {
    CameraController::OnCreate();
    MainMenuControl::OnInitScene.Subscribe(this, [this](bool isAfterTut) {
        if (!isAfterTut) StartTask(FocusCameraMainScene());
    });
}

Task CameraMainMenu::FocusCameraMainScene() {
    SetMapPosition({0, 0});
    SetCameraSize(CamZoomMax());
    BlockCanvas::BlockAllInput();
    LockMoveCamera();
    FullSizePanelManager::DisplayAllUI.Raise(false);
    co_await RealSeconds(bareSeconds);
    FullSizePanelManager::AnimShowAllUI.Raise();
    co_await RealSeconds(slideInSeconds);
    // Input and camera have been locked for about 1 + 0.5 = 1.5 seconds. Both locks are lifted
    // before the reward is shown.
    BlockCanvas::UnblockAllInput();
    UnLockMoveCamera();
    if (MainMenuControl::IsFirstVisit()) NormalRewardControl::Instance->ShowOfflineReward();
}

}  // namespace gw
