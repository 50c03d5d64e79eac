/*
 * Ties each calendar event to a banner, a countdown text and a go button that closes this dialog
 * and opens the matching screen. OnCreate wires the banners once, and InitEvents then shows or
 * hides them from the events' current states, on opening and after state changes.
 */
#include "events/calendar/events_dialog.hpp"

#include "events/calendar/event_countdown.hpp"
#include "events/gift_store/gift_store_control.hpp"
#include "events/slot_machine/slot_machine_control.hpp"
#include "events/wheel/noel_wheel_event_display.hpp"
#include "missions/daily/daily_mission_control.hpp"
#include "platform/engine/canvas/button.hpp"
#include "ui/dialogs/dialog.hpp"

namespace gw {
namespace {

template <class Panel>
void GoToPanel() {
    Dialog::OnClickCloseDialog();
    Panel::Instance->OpenPanel();
}

// The tab is a template argument so that each instance takes no parameters and can be passed as an
// Action.
template <int tab>
void GoToStore() {
    Dialog::OnClickCloseDialog();
    GiftStoreControl::Instance->OpenOnTab(tab);
}

void GoToDailyMission() {
    // The mission screen is handed over as the callback of the close, instead of being opened on
    // the next line.
    Dialog::OnClickCloseDialog(DailyMissionControl::OpenMission);
}

}  // namespace

void Dialog::OpenEventsDialog(Action onSetup, Action onClose) {
    EventsDialog* dialog = EventsDialog::Instance;
    // The banners' refresh is listed ahead of the caller's own setup.
    OpenDialog(dialog, "sfx_pave", {[dialog] { dialog->InitEvents(); }, onSetup}, {onClose});
}

void EventsDialog::OnCreate() {
    DialogBase::OnCreate();
    OnlEventsManager& calendar = *OnlEventsManager::Instance;
    SetupPackage(calendar.xDiamondEvent, "xDiamondBanner", GoToStore<GiftStoreControl::diamondTab>);
    SetupPackage(calendar.noelPotionEvent, "noelPotionBanner", GoToStore<GiftStoreControl::potionTab>);
    SetupPackage(calendar.salePotionEvent, "salePotionBanner", GoToStore<GiftStoreControl::potionTab>);
    SetupPackage(calendar.noelWheelEvent, "noelWheelBanner", GoToPanel<NoelWheelEventDisplay>);
    SetupPackage(calendar.dailyMissionEvent, "dailyMissionFridayBanner", GoToDailyMission);
    SetupPackage(calendar.slotMachineEvent, "slotMachineWednesdayBanner", GoToPanel<SlotMachineControl>);
    OnlEventsManager::OnInitEventDone.Subscribe(this, &EventsDialog::InitEvents);
}

Button* EventsDialog::GotoBtn(std::string_view banner) const {
    return Find(banner)->Find<Button>("gotoBtn");
}

// Call it once per banner, since it appends to the list and subscribes. The event is kept by
// address, so it must outlive the dialog.
void EventsDialog::SetupPackage(OnlEventsManager::OnlEvent& event, std::string_view banner, Action go) {
    banners.push_back({&event, Find(banner)});
    Find(banner)->Find<EventCountdown>("timeText")->Follow(event);
    GotoBtn(banner)->SetOnClick(this, std::move(go));
    event.OnTimeEventDone.Subscribe(this, &EventsDialog::InitEvents);
}

void EventsDialog::InitEvents() {
    for (const auto& [event, obj] : banners) {
        obj->SetActive(event->IsActive());
        // A coming event shows its banner without the button, a running one shows both, and one
        // that is over shows neither.
        obj->Find("gotoBtn")->SetActive(event->IsInEvent());
    }
    Find("noEvents")->SetActive(OnlEventsManager::NumberEventActive() == 0);
}

}  // namespace gw
