/*
 * Ties the Gift Store panel to its building and home button, and gift boxes to the notification
 * badges. A box's `OnHasReward` sets a note under its tab, and an event's note can be a second
 * parent of it. `CountOnlReward` uses the store's `building` and `tabNotes`, so the store must be
 * set up before a tab hands over its box.
 */
#include "events/gift_store/gift_store_control.hpp"

#include "economy/buildings/building_data.hpp"
#include "economy/buildings/building_manager.hpp"
#include "economy/cards/rewards_view.hpp"
#include "events/calendar/onl_events_manager.hpp"
#include "events/calendar/panel_event_control.hpp"
#include "missions/benefits/online_reward_control.hpp"
#include "platform/engine/canvas/button.hpp"
#include "ui/home/ui_main_menu_control.hpp"

namespace gw {

void GiftStoreControl::OnCreate() {
    FullSizePanel::OnCreate();
    InitPanel(BuildingType::Gift, UIMainMenuControl::Instance->giftStoreBtn);
}

void GiftStoreControl::CountOnlReward(OnlineRewardControl* box, int tab,
                                      std::shared_ptr<NumberNotification::Note> eventNote) {
    // The name comes from the tab alone, so tab 2 gives "onl reward 2" and two boxes on one tab
    // would share a note.
    const std::string name = "onl reward " + std::to_string(tab);
    const auto note = building->notifControl.AddNote(name, {}, tabNotes.at(tab));
    if (eventNote) note->parentNotes.push_back(std::move(eventNote));
    box->OnHasReward.Subscribe(this,
                               [this, name](bool has) { building->notifControl.SetNoteValue(name, has ? 1 : 0); });
}

void DiamondGiftControl::OnCreate() {
    GiftStoreControl& store = *GiftStoreControl::Instance;
    onlReward = Find<OnlineRewardControl>("diamondGiftBtn");
    const bool isInEvent = OnlEventsManager::Instance->xDiamondEvent.IsInEvent();
    store.CountOnlReward(onlReward, GiftStoreControl::diamondTab,
                         isInEvent ? PanelEventControl::Instance->xDiamondNote : nullptr);
    // `onlReward` must be found before this. The contents are redrawn when the reward state
    // changes and again when the tab opens.
    onlReward->OnHasReward.Subscribe(this, &DiamondGiftControl::ShowContents);
    store.OnOpenPanel.Subscribe(this, [this](int tab) {
        if (tab == GiftStoreControl::diamondTab) ShowContents();
    });
}

void DiamondGiftControl::ShowContents() {
    Find<RewardsView>("giftContents")->SetupRewards(onlReward->GetOnlineReward());
}

}  // namespace gw
