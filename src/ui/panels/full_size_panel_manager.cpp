/*
 * Acts as the root of the panel tree and looks up the visible leaf whenever a panel opens or
 * closes. The leaf gets HidePanel before it is covered and ShowPanel once it is uncovered. The
 * camera follows the root's own state, so it stays locked while screens change.
 */
#include "ui/panels/full_size_panel_manager.hpp"

#include "core/media/music_manager.hpp"
#include "ui/camera/camera_controller.hpp"

namespace gw {

void FullSizePanelManager::OnCreate() {
    FullSizePanel::OnCreate();
    OnChangeStatePanel.Subscribe(this, &FullSizePanelManager::ActionOnChangeStatePanel);
    OnHasPanelClose.Subscribe(this, &FullSizePanelManager::ActionOnHasPanelClose);
    BeforeHasPanelOpen.Subscribe(this, &FullSizePanelManager::ActiveBeforeHasPanelOpen);
}

void FullSizePanelManager::Back(bool isSound) {
    if (!IsAnyOpen()) return;
    if (isSound) MusicManager::PlaySound("05_BackButton");
    if (FullSizePanel* leaf = Instance->LastChildOpen()) leaf->ClosePanel();
}

void FullSizePanelManager::ActionOnChangeStatePanel(bool opens) {
    if (opens) return CameraController::LockMoveCamera();
    CameraController::UnLockMoveCamera();
    CameraController::SetCameraSize(CameraController::CamZoomMax());
}

void FullSizePanelManager::ActionOnHasPanelClose() {
    if (FullSizePanel* leaf = LastChildOpen()) leaf->ShowPanel();
}

void FullSizePanelManager::ActiveBeforeHasPanelOpen(FullSizePanel* opening) {
    // The root opens after its leaf, so without this check the new leaf would get HidePanel
    // straight after its ShowPanel.
    if (opening == this) return;
    if (FullSizePanel* leaf = LastChildOpen()) leaf->HidePanel();
}

}  // namespace gw
