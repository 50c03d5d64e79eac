/*
 * Opens and closes nodes of the panel tree, keeping each node's open flag, its window and the
 * raised events in step. OpenPanel climbs from a first leaf to the root, while ClosePanel climbs
 * only until a node still has an open child. Both go through ActiveSelf and DeactiveSelf, which
 * skip a node already in the wanted state.
 */
#include "ui/panels/full_size_panel.hpp"

#include <algorithm>

#include "core/media/music_manager.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "ui/panels/full_size_panel_manager.hpp"

namespace gw {

void FullSizePanel::OnCreate() {
    panel = Find("panel");
    panel->SetActive(false);
    parentPanel = GetObject()->Parent()->GetAbove<FullSizePanel>();
    // Creation order decides which tab is first, as LastChildClose follows the front of this list.
    if (parentPanel) parentPanel->childrenPanelList.emplace_back(this);
    if (Object* backBtn = panel->TryFind("backBtn")) {
        backBtn->Find<Button>("")->SetOnClick(this, [] { FullSizePanelManager::Back(false); });
    }
}

void FullSizePanel::OpenPanel(bool anim) {
    FullSizePanel* leaf = LastChildClose();
    for (FullSizePanel* node = leaf; node; node = node->parentPanel) node->ActiveSelf(anim && node == leaf);
}

void FullSizePanel::ClosePanel() {
    MusicManager::PlaySound("05_BackButton");
    DeactiveSelf();
    for (FullSizePanel* node = parentPanel; node && !node->CheckOpen(); node = node->parentPanel) node->DeactiveSelf();
    for (FullSizePanel* child : childrenPanelList) child->DeactiveSelf();
}

FullSizePanel* FullSizePanel::LastChildOpen() {
    if (childrenPanelList.empty()) return isOpen ? this : nullptr;
    // The open child drawn last wins: indexes 0 and 2 open with 1 closed give 0, -1, 2, so the
    // third.
    const auto depth = [](FullSizePanel* child) { return child->isOpen ? child->GetObject()->SiblingIndex() : -1; };
    FullSizePanel* front = std::ranges::max(childrenPanelList, {}, depth);
    return front->isOpen ? front->LastChildOpen() : nullptr;
}

FullSizePanel* FullSizePanel::LastChildClose() {
    return childrenPanelList.empty() ? this : childrenPanelList.front()->LastChildClose();
}

bool FullSizePanel::CheckOpen() const {
    return std::ranges::any_of(childrenPanelList, [](FullSizePanel* child) { return child->isOpen; });
}

void FullSizePanel::ActiveSelf(bool anim) {
    if (isOpen) return;
    OnChangeStatePanel.Raise(true);
    // Raised while isOpen is still false, so that the manager's search finds the panel about to be
    // covered, not this one.
    FullSizePanelManager::BeforeHasPanelOpen.Raise(this);
    isOpen = true;
    ShowWindows(true);
    if (anim) TweenManager::ScaleOpen(panel);
    GetObject()->SetAsLastSibling();
    ShowPanel();
}

void FullSizePanel::DeactiveSelf() {
    if (!isOpen) return;
    OnChangeStatePanel.Raise(false);
    isOpen = false;
    ShowWindows(false);
    FullSizePanelManager::OnHasPanelClose.Raise();
    HidePanel();
}

void FullSizePanel::ShowWindows(bool show) {
    panel->SetActive(show);
    // A closed tab stays hidden when its screen is shown again.
    for (FullSizePanel* child : childrenPanelList) child->ShowWindows(show && child->isOpen);
}

}  // namespace gw
