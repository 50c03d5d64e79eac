/*
 * Links the Tech Center's tabs to their pages and keeps the counts of waiting news in step. A tap
 * on a tab goes through DisplayPanel, which adds sound and an event to the plain switch in
 * ShowTab. News flows the other way: changes in stored cards or free spins reach UpdateBadges,
 * which asks NewsOn for each tab's count and writes it to the tab and to the building's note of
 * the same number.
 */
#include "economy/boosts/item_store_manager.hpp"

#include <algorithm>

#include "core/media/music_manager.hpp"
#include "economy/boosts/panel_store_tech.hpp"
#include "economy/boosts/tech_data_manager.hpp"
#include "economy/boosts/tech_manager.hpp"
#include "economy/buildings/building_manager.hpp"
#include "economy/buildings/construction_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/home/ui_main_menu_control.hpp"
#include "ui/widgets/tab_row.hpp"

namespace gw {
namespace {

void SetBadge(Object* target, int count) {
    if (count > 0) {
        NoticeEffectManager::SetNoticeNumberIcon(target, count, true, {-30, -10});
    } else {
        NoticeEffectManager::SetOffNoticeNumberIcon(target);
    }
}

BuildingManager* TechCenter() {
    return ConstructionManager::GetBuilding(BuildingType::TechCenter);
}

std::string NoteName(int tab) {
    return "tab" + std::to_string(tab);
}

}  // namespace

void ItemStoreManager::OnCreate() {
    FullSizePanel::OnCreate();
    tabs = Find<TabRow>("storeTabs");
    researchPage = Find("researchPage");
    panelStore = Find<PanelStoreTech>("panelStore");
    tabs->OnSelect.Subscribe(this, &ItemStoreManager::DisplayPanel);
    // ShowTab rather than DisplayPanel, so that creating the panel neither plays the click nor
    // raises OnDisplayPanel.
    ShowTab(researchTab);
    TechCenter()->twPanel = this;
    for (int tab = 0; tab < tabCount; ++tab)
        TechCenter()->notifControl.AddNote(NoteName(tab), {}, TechCenter()->towerNote);

    panelStore->OnCardSeen.Subscribe(this, &ItemStoreManager::UpdateBadges);
    TechManager::onInitDoneAllCard.Subscribe(this, &ItemStoreManager::UpdateBadges);
    TechManager::OnAddCardBuff.Subscribe(this, &ItemStoreManager::UpdateBadges);
    TechManager::OnRemoveCard.Subscribe(this, &ItemStoreManager::UpdateBadges);
    TechDataManager::OnChangeSpinTurn.Subscribe(this, &ItemStoreManager::UpdateBadges);
    // Catching up on time away adds spins without raising OnChangeSpinTurn, so the badges need
    // this event too.
    TechDataManager::AfterInitTimeDone.Subscribe(this, &ItemStoreManager::UpdateBadges);
}

void ItemStoreManager::OpenOnTab(int tab) {
    OpenPanel();
    DisplayPanel(tab);
}

void ItemStoreManager::DisplayPanel(int tab) {
    MusicManager::PlaySound("click_garage");
    ShowTab(tab);
    OnDisplayPanel.Raise(tab);
}

void ItemStoreManager::ShowTab(int tab) {
    tabs->Select(tab);
    Find("tabEffImage")->SetParent(tabs->Tab(tab));
    researchPage->SetActive(tab == researchTab);
    panelStore->SetActive(tab != researchTab);
    // The reverse of TabOf: tab 0 is the research page, so tab 3 shows the type at index 2. This
    // relies on allCardTechTypes keeping the order of the enum.
    if (tab != researchTab) panelStore->Show(allCardTechTypes.at(tab - 1));
}

int ItemStoreManager::NewsOn(int tab) {
    const TechsData& record = *TechDataManager::Instance->data;
    if (tab == researchTab) return record.freeTurnsToSpin;
    const auto isNews = [tab](const auto& stored) {
        return !stored->isSeen && TabOf(stored->techData.techType) == tab;
    };
    return static_cast<int>(std::ranges::count_if(record.listCardBuffStore, isNews));
}

void ItemStoreManager::UpdateBadges() {
    for (int tab = 0; tab < tabCount; ++tab) {
        SetBadge(tabs->Tab(tab), NewsOn(tab));
        TechCenter()->notifControl.SetNoteValue(NoteName(tab), NewsOn(tab));
    }
    // The main menu's badge counts free spins alone; unseen cards show on the tabs and the
    // building.
    SetBadge(UIMainMenuControl::Instance->researchTech->GetObject(), NewsOn(researchTab));
}

}  // namespace gw
