#include "events/calendar/panel_event_control.hpp"

#include "events/calendar/events_dialog.hpp"
#include "platform/engine/canvas/button.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/home/ui_main_menu_control.hpp"

namespace gw {
namespace {

void ShowBadge(const Button* button, int count, bool showsNumber) {
    Object* target = button->GetObject();
    if (count == 0) {
        NoticeEffectManager::SetOffEffect(showsNumber ? NoticeType::noticeNumberIcon : NoticeType::noticeIcon, target);
    } else if (showsNumber) {
        NoticeEffectManager::SetNoticeNumberIcon(target, count);
    } else {
        NoticeEffectManager::SetNoticeIcon(target);
    }
}

}  // namespace

void PanelEventControl::OnCreate() {
    const auto show = [this] { ShowBadge(UIMainMenuControl::Instance->eventsBtn, eventNote->currentValue, true); };
    eventNote = notifControl.AddNote("eventNote", Guard(show));
    xDiamondNote = AddBannerNote("xDiamondBanner", false);
    noelPotionNote = AddBannerNote("noelPotionBanner", false);
    salePotionNote = AddBannerNote("salePotionBanner", false);
    noelWheelNote = AddBannerNote("noelWheelBanner", true);
}

PanelEventControl::Note PanelEventControl::AddBannerNote(const std::string& banner, bool showsNumber) {
    const auto show = [this, banner, showsNumber] {
        ShowBadge(EventsDialog::Instance->GotoBtn(banner), notifControl.GetChildValue(banner), showsNumber);
    };
    return notifControl.AddNote(banner, Guard(show), eventNote);
}

}  // namespace gw
