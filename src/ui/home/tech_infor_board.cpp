/*
 * Slides a drawer of boost rows between an open and a closed place and keeps its icon and arrow in
 * step. Taps and the timed opening both go through `SetExpanded`, which records the state and
 * starts the slide; `SetArrow` reads that state when the slide ends. The panel manager's events
 * move or hide the drawer along with the rest of the UI.
 */
#include "ui/home/tech_infor_board.hpp"

#include <fmt/format.h>

#include "core/app/game_controller.hpp"
#include "core/media/music_manager.hpp"
#include "core/toolbox/routines.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/panels/full_size_panel_manager.hpp"

namespace gw {
namespace {

constexpr float expandedX = 418;
constexpr float collapsedX = -315;
constexpr float hiddenX = -444;
constexpr float drawerVelocity = 3000;
constexpr float autoCloseSeconds = 4;

}  // namespace

void TechInforBoard::OnCreate() {
    iconTechBoard = Find("iconTechBoard");
    arrow = Find("arrow");
    Find<Button>("openInforTechBoardBtn")->SetOnClick(this, &TechInforBoard::OnClickExpandTechInforBtn);
    for (std::size_t i = 0; i < listRunningTechInfor.size(); ++i) {
        Button* row = Find<Button>(fmt::format("techRow{}", i));
        // The row's number is the value of its `CardTechType`, so the rows must be named in the
        // enum's order.
        row->SetOnClick(this, [this, i] { OnClickItemInListTech.Raise(static_cast<CardTechType>(i)); });
        listRunningTechInfor[i] = {row->GetObject(), row->Find<Text>("valueText"), row->Find<Text>("timeText")};
    }
    FullSizePanelManager::AnimShowAllUI.Subscribe(this, &TechInforBoard::AnimShowUI);
    FullSizePanelManager::DisplayAllUI.Subscribe(this, &TechInforBoard::DisplayUI);
}

void TechInforBoard::AutoExpandTechInforBoard() {
    // A drawer that is already open gets no timer, so one opened by hand is not closed by it.
    if (isOpenTechInforBoard) return;
    SetExpanded(true);
    // `SetExpanded` stops the old timer, so the new one must start after it.
    autoClose = StartTask(Master::WaitAndDoIE(autoCloseSeconds, [this] { SetExpanded(false); }));
}

void TechInforBoard::OnHasCardAvailableRun(CardTechType type, bool has) {
    Object* row = listRunningTechInfor[IndexOf(type)].obj;
    if (has) {
        NoticeEffectManager::SetNoticeIcon(row, true, {-90, -22.5f}, {1, 1});
    } else {
        NoticeEffectManager::SetOffNoticeIcon(row);
    }
}

void TechInforBoard::OnClickExpandTechInforBtn() {
    SetExpanded(!isOpenTechInforBoard);
}

void TechInforBoard::SetExpanded(bool expanded) {
    autoClose.Stop();
    MusicManager::PlaySound("01_ClickNext");
    isOpenTechInforBoard = expanded;
    // Opening hides the icon at once; closing brings it back when the slide ends, in `SetArrow`.
    if (expanded) iconTechBoard->SetActive(false);
    SlideTo(expanded ? expandedX : collapsedX, drawerVelocity);
}

void TechInforBoard::SlideTo(float x, float velocity) {
    // A drawer turned round halfway starts from where it is, with no older slide pulling against
    // it.
    Tween::KillAll(GetObject());
    TweenManager::TweenMoveAnchorVelocityX(GetObject(), x, velocity).OnComplete([this] { SetArrow(); });
}

void TechInforBoard::SetArrow() {
    iconTechBoard->SetActive(!isOpenTechInforBoard);
    arrow->SetRotation(isOpenTechInforBoard ? 0 : -180);
}

void TechInforBoard::AnimShowUI() {
    SetActive(true);
    if (!isOpenTechInforBoard) SlideTo(collapsedX, GameController::speedUI);
}

void TechInforBoard::DisplayUI(bool shown) {
    if (isOpenTechInforBoard) return SetActive(false);
    GetObject()->SetPositionX(shown ? collapsedX : hiddenX);
}

}  // namespace gw
