/*
 * Builds one parent note and four banner notes under it, each with a callback that draws its
 * badge. The callbacks read the value when they run, so a badge follows its note's count.
 */
#include "events/calendar/panel_event_control.hpp"

#include "events/calendar/events_dialog.hpp"
#include "platform/engine/canvas/button.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/home/ui_main_menu_control.hpp"

namespace gw {
namespace {

void ShowBadge(const Button* button, int count, bool showsNumber, Vec2 pos, Vec2 anchor) {
    Object* target = button->GetObject();
    // Turns off the kind of icon that this badge uses, so showsNumber must be the same on each
    // call for a button.
    if (count == 0) {
        NoticeEffectManager::SetOffEffect(showsNumber ? NoticeType::noticeNumberIcon : NoticeType::noticeIcon, target);
    } else if (showsNumber) {
        NoticeEffectManager::SetNoticeNumberIcon(target, count, true, pos, anchor);
    } else {
        NoticeEffectManager::SetNoticeIcon(target, true, pos, anchor);
    }
}

}  // namespace

void PanelEventControl::OnCreate() {
    const auto show = [this] {
        ShowBadge(UIMainMenuControl::Instance->eventsBtn, eventNote->currentValue, true, {10, 50}, {0, 0});
    };
    // Must exist before the banner notes, which take it as their parent.
    eventNote = notifControl.AddNote("eventNote", Guard(show));
    xDiamondNote = AddBannerNote("xDiamondBanner", false);
    noelPotionNote = AddBannerNote("noelPotionBanner", false);
    salePotionNote = AddBannerNote("salePotionBanner", false);
    noelWheelNote = AddBannerNote("noelWheelBanner", true);
}

PanelEventControl::Note PanelEventControl::AddBannerNote(const std::string& banner, bool showsNumber) {
    // The banner is captured by copy, because the string made from the literal is gone once
    // AddBannerNote returns.
    const auto show = [this, banner, showsNumber] {
        ShowBadge(EventsDialog::Instance->GotoBtn(banner), notifControl.GetChildValue(banner), showsNumber, {20, -20},
                  {0, 1});
    };
    return notifControl.AddNote(banner, Guard(show), eventNote);
}

}  // namespace gw
