/*
 * Ties a tabbed panel to its building and to a HUD button, and carries counts from the tabs up to
 * both. A tab's note lies below "total", which lies below the building's `towerNote`, and each of
 * the three refreshes its own badge or marker. InitPanel has to run before the other methods,
 * because it finds the building, tabs and pages they use.
 */
#include "economy/buildings/building_tabs_panel.hpp"

#include "core/media/music_manager.hpp"
#include "economy/buildings/building_manager.hpp"
#include "economy/buildings/construction_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/widgets/tab_row.hpp"

namespace gw {
namespace {

void ShowBadge(Object* target, int count, Vec2 pos, Vec2 anchor) {
    if (count == 0) return NoticeEffectManager::SetOffNoticeNumberIcon(target);
    NoticeEffectManager::SetNoticeNumberIcon(target, count, true, pos, anchor);
}

}  // namespace

void BuildingTabsPanel::InitPanel(BuildingType type, Button* hudBtn) {
    building = ConstructionManager::GetBuilding(type);
    building->twPanel = this;
    tabs = Find<TabRow>("tabs");
    pages = Find("pages");
    tabEffImage = Find("tabEffImage");
    tabs->OnSelect.Subscribe(this, &BuildingTabsPanel::DisplayContentReward);
    hudBtn->SetOnClick(this, [this] { OpenPanel(); });
    InitNote(hudBtn->GetObject());
    ShowTab(0);
}

void BuildingTabsPanel::InitNote(Handle<Object> hudBtn) {
    NumberNotification& notes = building->notifControl;
    const auto showTotal = [&notes, hudBtn] { ShowBadge(hudBtn, notes.GetChildValue("total"), {10, 50}, {0, 0}); };
    const auto total = notes.AddNote("total", Guard(showTotal), building->towerNote);
    for (int tab = 0; tab < pages->ChildCount(); ++tab) {
        // The lambda keeps the index and not the note, which does not exist until AddNote returns.
        // This needs `tabNotes` to stay in the order of the pages.
        const auto show = [this, tab] { ShowBadge(tabs->Tab(tab), tabNotes[tab]->currentValue, {20, -20}, {0, 1}); };
        tabNotes.push_back(notes.AddNote("tab" + std::to_string(tab), Guard(show), total));
    }
}

void BuildingTabsPanel::OpenPanel(bool anim) {
    FullSizePanel::OpenPanel(anim);
    // Shows the selected tab once more, so that listeners of OnOpenPanel also hear of it when the
    // panel opens.
    DisplayContentReward(tabs->Selected());
}

void BuildingTabsPanel::OpenOnTab(int tab) {
    // The tab is selected first because OpenPanel reads the selection.
    ShowTab(tab);
    OpenPanel();
}

void BuildingTabsPanel::DisplayContentReward(int tab) {
    MusicManager::PlaySound("click_market");
    ShowTab(tab);
    OnOpenPanel.Raise(tab);
}

void BuildingTabsPanel::ShowTab(int tab) {
    tabs->Select(tab);
    for (Object* page : pages->Children()) page->SetActive(page->SiblingIndex() == tab);
    tabEffImage->SetParent(tabs->Tab(tab)->Find("icon"));
}

}  // namespace gw
